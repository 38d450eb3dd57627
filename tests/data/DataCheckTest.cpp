#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "tests/data/DataCheck.h"
#include "tests/support/EngineTest.h"

namespace datacheck {
namespace {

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

TEST_F(DataCheckOnFixturesTest, BrokenFilesAreReported) {
    const std::string all = Join(CheckAllData());
    EXPECT_NE(all.find("scenes/Malformed.json: malformed JSON"), std::string::npos) << all;
    EXPECT_NE(all.find("resources/bad/Malformed.json: malformed JSON"), std::string::npos) << all;
    EXPECT_NE(all.find("scenes/Broken.json: BadType: unknown component type 'Nope'"), std::string::npos)
        << all;
}

}  // namespace
}  // namespace datacheck
