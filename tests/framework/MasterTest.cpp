/*
 * Boots the Master component on temporary data and follows it from creation to quitting. Creation
 * alone fixes the frame rate, loads the profile and reads the stored settings, while the sequencer
 * is spawned only once frames run, so tests call Step before they expect phaser() to be set. The
 * fixtures supply small data files or none, which makes the expected log exact: a bare template
 * costs one error, and missing databases cost no error.
 */
#include "framework/Master.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileSystem.h"
#include "foundation/FoundationTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/factory/ObjectsFactory.h"
#include "framework/playerdata/ProfManager.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using HyperFramework::Master;
using HyperFramework::PlayerData::ProfManager;

// Editor data of its own: a sequencer template, and no databases at all.
class MasterTest : public engine::testing::EngineTest {
protected:
    MasterTest() {
        // Done in the constructor, which runs before SetUp, so the template is on disk by the time
        // the engine is set up.
        fs::create_directories(_data.path() / "resources");
        std::ofstream(_data.path() / "resources" / "Phaser.json")
            << R"({ "name": "Phaser", "transform": { "position": [4, 5, 6] }, "children": [{ "name": "States" }] })";
    }
    fs::path DataDir() const override { return _data.path(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The boot scene names its component as text, so the types have to be registered before a
        // scene is loaded.
        engine::RegisterSceneTypes();
        Tolvic::RegisterFoundationTypes();
        HyperFramework::RegisterFrameworkTypes();
    }
    fs::path ProfileFile() const { return _persistent.path() / "Save" / "gameProgress"; }

    // As a member it exists before the constructor body writes into it.
    engine::testing::TempDir _data;
};

TEST_F(MasterTest, AwakeFixesTheFrameRateKeepsItselfAndLoadsTheProfileBeforeAnyFrame) {
    auto master = engine::GameObject::Create("Master")->AddComponent<Master>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(master->gameObject().scene(), engine::kDontDestroyOnLoad);
    EXPECT_TRUE(fs::exists(ProfileFile()));
    EXPECT_EQ(ProfManager::Instance().DataGameProgress.SavedData.size(), 11u);
    EXPECT_EQ(master->phaser(), nullptr);  // the sequencer comes before the first frame, not at creation
}

// The stored settings are read at boot with the profile: a damaged file is reported and kept aside at
// once, before anything asks for a setting.
TEST_F(MasterTest, AwakeReadsTheStoredSettingsSoADamagedFileIsReportedAtOnce) {
    // The text breaks off after a comma without a closing brace, so it cannot be parsed as JSON.
    ASSERT_TRUE(engine::File::WriteAllText(_persistent.path() / "settings.json", "{\"DNACount\": 12.5, "));
    // Drops what was logged so far, so that the single warning counted below comes from the boot.
    _log.Clear();
    engine::GameObject::Create("Master")->AddComponent<Master>();
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("settings.json is unreadable"));
    EXPECT_TRUE(engine::File::Exists(_persistent.path() / "settings.json.corrupt"));
}

TEST_F(MasterTest, StartBringsUpTheSequencerUnderItselfAtZero) {
    auto master = engine::GameObject::Create("Master")->AddComponent<Master>();
    // Moves the parent off the origin so that a wrong placement shows. Keeping the template's
    // world position of (4, 5, 6) would give a local position of (3, 3, 3), and keeping its local
    // one would give (4, 5, 6); both differ from the expected zero.
    master->transform().SetPosition(engine::Vector3(1, 2, 3));
    Step();
    auto phaser = master->phaser();
    ASSERT_NE(phaser, nullptr);
    EXPECT_FALSE(phaser->isPrototype());
    EXPECT_EQ(phaser->transform().parentRaw(), &master->transform());
    EXPECT_EQ(phaser->transform().localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(phaser->scene(), engine::kDontDestroyOnLoad);
    // The one child is the template's States object, so the children were copied along with the
    // root.
    EXPECT_EQ(phaser->transform().childCount(), 1);
    // This template is a bare object: no sequencer to hand over to, which is named once.
    EXPECT_EQ(_log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(_log.Contains("the template 'Phaser' carries no level sequencer"));
}

TEST_F(MasterTest, QuitWritesOnlyQuitApp) {
    engine::GameObject::Create("Master")->AddComponent<Master>();
    Step();
    // Read after the first frame, so that a later difference could only come from quitting.
    const auto before = *engine::File::ReadAllBytes(ProfileFile());
    _log.Clear();
    engine().Quit();
    ASSERT_EQ(_log.entries().size(), 1u);
    EXPECT_EQ(_log.entries()[0].condition, "Quit app");
    EXPECT_EQ(*engine::File::ReadAllBytes(ProfileFile()), before);
}

TEST_F(MasterTest, MissingDatabasesGiveNothingEveryTime) {
    auto& factory = HyperFramework::Factory::ObjectsFactory::Instance();
    EXPECT_EQ(factory.GetDatabase(DatabaseType::Sounds), nullptr);
    // Asked a second time because a miss must stay a miss: the repeated request gives null again
    // and logs no error.
    EXPECT_EQ(factory.GetDatabase(DatabaseType::Sounds), nullptr);
    EXPECT_EQ(factory.GetDatabase(DatabaseType::GameParams), nullptr);
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);  // the resources name a missing file with a warning
}

// The start scene as the game boots it: build index 0 holds the entry object.
class BootTest : public MasterTest {
protected:
    // Runs after the MasterTest constructor, so the sequencer template already lies beside the
    // scene and the build list.
    BootTest() {
        fs::create_directories(_data.path() / "scenes");
        std::ofstream(_data.path() / "build.json") << R"({ "scenes": ["scenes/Start.json"] })";
        std::ofstream(_data.path() / "scenes" / "Start.json")
            << R"({ "name": "Start", "objects": [{ "name": "Master", "components": [{ "type": "HyperFramework::Master" }] }] })";
    }
};

TEST_F(BootTest, StartSceneBootsWithTheProfileAndQuitsWithQuitApp) {
    engine::SceneManager::LoadScene(0);
    // Gives the loaded scene the frames in which its Master starts and spawns the sequencer.
    Step(2);
    auto masters = engine::FindObjectsOfType<Master>();
    ASSERT_EQ(masters.size(), 1u);
    EXPECT_NE(masters[0]->phaser(), nullptr);
    EXPECT_TRUE(fs::exists(ProfileFile()));
    EXPECT_TRUE(_log.Contains("********************** DATA SAVED "));
    engine().Quit();
    EXPECT_EQ(_log.entries().back().condition, "Quit app");
    // The only complaint is the bare sequencer template of this test's data.
    EXPECT_EQ(_log.Problems(), 1);
    EXPECT_TRUE(_log.Contains("carries no level sequencer"));
}

// The data directory stays empty, so the template lookup has nothing to find. The Master is added
// from code, which works without the type registration done in MasterTest.
class MasterWithoutSequencerTest : public engine::testing::EngineTest {
protected:
    fs::path DataDir() const override { return _data.path(); }
    engine::testing::TempDir _data;
};

TEST_F(MasterWithoutSequencerTest, MissingSequencerTemplateIsNamedAndTheGameGoesOn) {
    auto master = engine::GameObject::Create("Master")->AddComponent<Master>();
    // Several frames pass to show that the missing template does not stop the loop.
    Step(3);
    EXPECT_EQ(master->phaser(), nullptr);
    EXPECT_TRUE(_log.Contains("'Phaser'"));
}

}  // namespace
