/*
 * Runs the data check on three kinds of folder: the game's own data, which must give no problems,
 * a set of bad fixtures, and copies of the game's data with one file broken. The fixtures differ
 * mainly in the folder their DataDir override names, while the base SetUp registers the component
 * types for them all. Results are joined into one text and searched for the expected words, so
 * unrelated extra problems do not fail the broken-data cases.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "tests/data/DataCheck.h"
#include "tests/support/EngineTest.h"

namespace datacheck {
namespace {

// The newline after each entry keeps a searched phrase from matching across two neighbouring
// problems.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l + "\n";
    return s;
}

class DataCheckTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Types must be registered before the check runs, since a component name the engine does
        // not know is itself reported, as the 'Nope' fixture shows.
        RegisterAllTypes();
    }
};

TEST_F(DataCheckTest, EveryDataFileLoadsWithoutAWarning) {
    const auto problems = CheckAllData();
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

TEST_F(DataCheckTest, TheBuildListHasTheThreeScenes) {
    // 0 start, 1 game, 2 merge lobby: game code loads them by these indexes.
    ASSERT_GE(engine::SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("MergeLobby"), 2);
}

// The check itself must catch broken data: run it on the bad-input fixtures.
class DataCheckOnFixturesTest : public DataCheckTest {
protected:
    std::filesystem::path DataDir() const override { return FixturesDir() / "scene"; }
};

// The check's final JSON sweep skips scenes and resources, so these two malformed files must be
// caught while they are being loaded.
TEST_F(DataCheckOnFixturesTest, BrokenFilesAreReported) {
    const std::string all = Join(CheckAllData());
    EXPECT_NE(all.find("scenes/Malformed.json: malformed JSON"), std::string::npos) << all;
    EXPECT_NE(all.find("resources/bad/Malformed.json: malformed JSON"), std::string::npos) << all;
    EXPECT_NE(all.find("scenes/Broken.json: BadType: unknown component type 'Nope'"), std::string::npos)
        << all;
}

// The game's own data with one file broken the way a designer or an attacker might break it.
struct Breakage {
    // Becomes the suffix of the test's name, so it must be unique and hold no spaces or
    // punctuation.
    const char* name;
    const char* file;  // under data/; removed when `text` is empty
    std::string text;
    const char* problem;  // words one of the reported lines must hold
};

class DataCheckOnBrokenDataTest : public DataCheckTest, public ::testing::WithParamInterface<Breakage> {
protected:
    // GoogleTest constructs the fixture before calling SetUp, so the broken file is in place
    // before the engine starts. Each case has its own copy, which leaves the repository's data
    // untouched.
    DataCheckOnBrokenDataTest() {
        std::filesystem::copy(RepositoryDataDir(), _data.path(), std::filesystem::copy_options::recursive);
        const Breakage& b = GetParam();
        const auto file = _data.path() / b.file;
        if (b.text.empty()) {
            std::filesystem::remove(file);
        } else {
            // An output stream does not create folders, so they are made first. The temporary
            // stream closes at the end of its statement, which flushes the text to disk.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << b.text;
        }
    }
    std::filesystem::path DataDir() const override { return _data.path(); }
    engine::testing::TempDir _data;
};

// Nested(2) gives {"children": [{"children": [{}]}]}: the innermost object is extra, so the depth
// is levels + 1.
std::string Nested(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i)
        s += R"({"children": [)";
    s += "{}";
    for (int i = 0; i < levels; ++i)
        s += "]}";
    return s;
}

// Reaching the search at all is half the test: the check has to return normally even from the
// template nested 20001 objects deep.
TEST_P(DataCheckOnBrokenDataTest, TheFaultIsReportedAndTheCheckRunsToItsEnd) {
    const std::string all = Join(CheckAllData());
    EXPECT_NE(all.find(GetParam().problem), std::string::npos) << all;
}

// The number 1e400 is beyond the range of a double, about 1.8e308. The expected columns count from
// 1 and point at the number's first digit: 28 characters precede it in the template, 20 on the
// second line of the other file.
INSTANTIATE_TEST_SUITE_P(
    Breakages, DataCheckOnBrokenDataTest,
    ::testing::Values(
        Breakage{"SequencerTemplateDeleted", "resources/Phaser.json", "",
                 "resources path 'Phaser' named by the code has no file"},
        Breakage{"EconomyTemplateDeleted", "resources/Services/GameEconomy.json", "",
                 "resources path 'Services/GameEconomy' named by the code has no file"},
        Breakage{"DatabaseDeleted", "resources/SO/FxDatabase.json", "",
                 "resources path 'SO/FxDatabase' named by the code has no file"},
        Breakage{"NumberTooLargeInATemplate", "resources/Huge.json",
                 R"({"transform": {"position": [1e400, 0, 0]}})",
                 "resources/Huge.json: malformed JSON at line 1, column 29: number overflow parsing '1e400'"},
        Breakage{"NumberTooLargeInOtherData", "remote_config.json", "{\n  \"purchase_scale\": 1e400\n}",
                 "remote_config.json: malformed JSON at line 2, column 21: number overflow"},
        Breakage{"ChildrenNestedWithoutEnd", "resources/Deep.json", Nested(20000),
                 "resources/Deep.json: Deep/.../GameObject/GameObject: objects nest deeper than 256 levels"}),
    [](const ::testing::TestParamInfo<Breakage>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace datacheck
