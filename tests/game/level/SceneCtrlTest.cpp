/*
 * Tests the game scene's module from the moment it is given a level to the event that ends its
 * scene, and the choice of a level's environment preset by itself. Start passes the level index,
 * path and configuration to the module, whose Builder state makes the level and hands over to
 * PlayGame. End events come back through the fixture's listener into a list that the tests
 * compare. Configuration fields must be set before Start, and the PlayerPrefs that one Start
 * leaves behind are seen by the next.
 */
#include <algorithm>
#include <any>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Objects.h"
#include "engine/platform/Tessik.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "framework/phaser/DifficultyLevelType.h"
#include "framework/phaser/modules/EndModuleType.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/AttackWave.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZone.h"
#include "game/level/SceneCtrl.h"
#include "game/level/environment/EnviromentMaterialsData.h"
#include "game/level/states/Builder.h"
#include "game/level/states/PlayGame.h"
#include "game/services/GameEconomy.h"
#include "tests/game/hero/HeroFixture.h"

namespace level_test {
namespace {

using Gorvane::SceneCtrl;
using Gorvane::GameStates::Builder;
using HyperFramework::Modules::EndModuleType;

// The default level of Start, also compared with the module's template path and with the paths of
// loaded resources, so it has to be the exact resource path.
constexpr const char* kLevel = "Levels/Mix_Geometries/LVL_1";

// The game scene's module in a scene of its own, with the hero, the stick, the presets, a sky and the
// difficulty screen, as the game scene holds them.
class SceneCtrlTest : public hero_test::HeroTest {
protected:
    // The presets, sky and difficulty screen must exist before MakeCtrl, which wires them in. The
    // listener is added here and not in MakeCtrl, so a module made later by a test records nothing
    // in `sceneEnds`.
    void SetUp() override {
        HeroTest::SetUp();
        presets = engine::Resources::Load<EnviromentMaterialsData>("Environment/EnviromentMaterialsData");
        ASSERT_TRUE(presets);
        sky = engine::GameObject::Create("Sky")->AddComponent<engine::MeshRenderer>();
        difficulty = Spawn<Gorvane::DifficultySelectionManager>("UI/Difficulty/DifficultySelection");
        ASSERT_TRUE(difficulty);
        MakeCtrl();
        ctrl->AddEventListener(_onSceneEnd);
    }

    // A scene module wired to the fixture's hero, joystick, presets, sky and difficulty screen.
    void MakeCtrl() {
        // Each call makes a new module around the same hero, stick and screen. The fields are
        // found by name, so renaming one in SceneCtrl needs the same change here.
        ctrl = engine::GameObject::Create("Level")->AddComponent<SceneCtrl>();
        SetField(*ctrl, "_joystick", joystick);
        SetField(*ctrl, "_player", hero);
        SetField(*ctrl, "_materialsData", presets);
        SetField(*ctrl, "_sky", sky);
        SetField(*ctrl, "_difficultyManager", difficulty);
    }

    // The scene start as the sequencer hands it over.
    void Start(int levelIndex, const std::string& path = kLevel) {
        // May be called again on the same module to begin another level; several tests do so to
        // see what carries over.
        ctrl->InitModule({levelIndex, path, DifficultyLevelType::Easy, config});
    }
    // Both texts must match exactly, so the arguments are given just as they were tracked, for
    // example "[3,0]" with no space.
    static bool Has(const std::string& call, const std::string& args) {
        for (const TessikEvent& e : Tessik::trackedEvents())
            if (e.name == call && e.args == args) return true;
        return false;
    }

    TessikGameConfig config;
    engine::Ptr<EnviromentMaterialsData> presets;
    engine::Ptr<engine::MeshRenderer> sky;
    engine::Ptr<Gorvane::DifficultySelectionManager> difficulty;
    engine::Ptr<SceneCtrl> ctrl;
    std::vector<EndModuleType> sceneEnds;

private:
    Tolvic::Observer::ChangedEventHandler _onSceneEnd{
        [this](engine::Ptr<EComponent>, const Tolvic::Observer::ERespond& e) {
            // The kind of ending is the first entry of the pack. Events with other data leave
            // `end` null and are ignored, and so is any event type but the finished one.
            const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
            const auto* end = pack ? pack->Get<EndModuleType>(0) : nullptr;
            if (e.Is(DispatchedType::Process_End_Finish) && end) sceneEnds.push_back(*end);
        }};
};

TEST_F(SceneCtrlTest, TheLevelIsBuiltUnderTheModuleThenPlayStartsTheHeroOnIt) {
    // Each setting gets a value of its own, so a mix-up between fields on the way to the economy
    // would show.
    config.delay_skip_reward = 2.5f;
    config.manual_collect_coin = 1;
    config.health_value_recovery = 40;
    Start(1);
    const auto level = LevelManager::Instance();
    ASSERT_TRUE(level);
    // The "(Clone)" suffix shows that the level is an instance and not the shared template.
    EXPECT_EQ(level->gameObject().name(), "LVL_1(Clone)");
    EXPECT_EQ(level->transform().parent().get(), &ctrl->transform());
    EXPECT_EQ(level->PlayerHero(), hero);
    EXPECT_EQ(hero->transform().position(), level->GetLastCheckPoint());
    EXPECT_NE(dynamic_cast<Gorvane::GameStates::PlayGame*>(ctrl->CurrentState()), nullptr);
    EXPECT_EQ(ctrl->PreviousState() != nullptr, true) << "the builder, left for play";
    const auto economy = Gorvane::GameEconomy::Instance();
    EXPECT_EQ(ctrl->Economy(), economy);
    EXPECT_FLOAT_EQ(economy->Delay, 2.5f);
    EXPECT_EQ(economy->ManualCollectCoins, 1);
    EXPECT_FLOAT_EQ(economy->HealthValueRecovery, 40);
    // The default of -1 tells a missing key from preset 0, and the check that follows keeps a
    // negative number from being used as an index.
    const int preset = engine::PlayerPrefs::GetInt(Builder::kEnvMaterialKey, -1);
    ASSERT_GE(preset, 0);
    EXPECT_EQ(
        sky->sharedMaterials(),
        (std::vector<engine::Ptr<engine::Material>>{presets->Datas()[static_cast<std::size_t>(preset)].Sky}));
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
}

TEST_F(SceneCtrlTest, TheUpgradedTentaclesKeyIsCreatedFromTheConfigurationOnlyWhenMissing) {
    struct Case {
        int stored;  // -1: missing
        int upgradeSystem;
        int expected;
    };
    // A missing key becomes 0 or 1, not the configured number: upgrade_system 2 gives 1. An
    // existing key is left alone, even when it holds 0 while the system is on.
    const Case cases[] = {{-1, 0, 0}, {-1, 2, 1}, {3, 0, 3}, {0, 1, 0}};
    for (const Case& c : cases) {
        // The previous case's Start left the key behind, so each case clears it first.
        engine::PlayerPrefs::DeleteKey("UPDTentaclesCount");
        if (c.stored >= 0) engine::PlayerPrefs::SetInt("UPDTentaclesCount", c.stored);
        config.upgrade_system = c.upgradeSystem;
        Start(1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("UPDTentaclesCount", -1), c.expected)
            << c.stored << " " << c.upgradeSystem;
    }
}

// One difficulty screen is kept through all three starts. Level 4 is below the configured 5 and
// leaves it off, level 5 turns it on, and going back to level 1 does not turn it off again.
TEST_F(SceneCtrlTest, TheDifficultyChoiceIsArmedFromTheConfiguredLevelOn) {
    config.start_show_difficulty_screen = 5;
    Start(4);
    EXPECT_FALSE(difficulty->Activate());
    Start(5);
    EXPECT_TRUE(difficulty->Activate());
    Start(1);
    EXPECT_TRUE(difficulty->Activate()) << "never disarmed here";
}

TEST_F(SceneCtrlTest, AWinEndsTheSceneAfterOneAndAQuarterSecondsALossAfterOneAndThreeQuarters) {
    struct Case {
        bool won;
        float delay;
        const char* report;
        EndModuleType end;
    };
    const Case cases[] = {{true, 1.25f, "trackLevelCompleted", EndModuleType::Win},
                          {false, 1.75f, "trackLevelFailed", EndModuleType::Lose}};
    // The index differs per case, so the second case looks for "[4,0]" and cannot be satisfied by
    // the first one's "[3,0]".
    int index = 3;
    for (const Case& c : cases) {
        sceneEnds.clear();
        Start(index);
        const auto level = LevelManager::Instance();
        if (c.won)
            level->OnLevelEnd();
        else
            level->OnSkipReborn();
        EXPECT_TRUE(Has(c.report, "[" + std::to_string(index) + ",0]")) << "reported at once: " << c.report;
        // The end is bracketed by 0.05 s on either side: a win must still be silent at 1.20 s and
        // be there at 1.30 s, a loss at 1.70 s and 1.80 s.
        Wait(c.delay - 0.05f);
        EXPECT_TRUE(sceneEnds.empty()) << c.report;
        Wait(0.1f);
        EXPECT_EQ(sceneEnds, (std::vector<EndModuleType>{c.end})) << c.report;
        // Later ends of the level change nothing.
        level->OnLevelEnd();
        level->OnSkipReborn();
        // Two seconds are longer than either delay, so a second ending would have arrived by the
        // time the count is checked.
        Wait(2);
        EXPECT_EQ(sceneEnds.size(), 1u) << c.report;
        ++index;
    }
}

// The game scene goes after each level: its level template goes with it, and so do the rooms, enemy
// kinds and pickups only that level placed; what the scene or code asked for stays, and the same level
// played again is read anew and built the same.
TEST_F(SceneCtrlTest, APlayedLevelsTemplateIsReleasedWithTheSceneAndReadAgainWhenReplayed) {
    // The lists keep the order of AllPaths. std::set_difference and std::includes below need
    // sorted input, so this relies on that order being sorted.
    const auto loaded = [] {
        std::vector<std::string> out;
        for (const std::string& path : engine::Resources::AllPaths())
            if (engine::Resources::IsLoaded(path)) out.push_back(path);
        return out;
    };
    // Sums up a built level as text, because two builds are different objects and can't be
    // compared by pointer. An empty zone entry is written as index -1 with 0 waves.
    const auto describe = [](const LevelManager& level) {
        std::string out = level.gameObject().name();
        for (const auto& zone : level.Zones())
            out += fmt::format(" zone {} waves {}", zone ? zone->ZoneIndex() : -1, zone ? zone->Waves().size() : 0);
        return out;
    };
    const auto text = [](const std::string& path) {
        std::ifstream in(engine::Resources::FileOf(path));
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };

    // Taken before the level starts, this is the set of files that must survive its release.
    const std::vector<std::string> beforeLevel = loaded();
    Start(1);
    ASSERT_TRUE(LevelManager::Instance());
    EXPECT_EQ(ctrl->LevelTemplate(), kLevel);
    // This handle does not keep the object alive: it turns null when the template is destroyed,
    // which is what is checked after the release.
    const engine::Ptr<engine::GameObject> prototype = engine::Resources::Load<engine::GameObject>(kLevel);
    const std::string firstBuild = describe(*LevelManager::Instance());
    // The same ten steps are run after the replay, so that both lists of loaded files are taken at
    // the same point of play.
    Step(10);
    const std::vector<std::string> whilePlayed = loaded();
    ASSERT_NE(std::find(whilePlayed.begin(), whilePlayed.end(), kLevel), whilePlayed.end());
    ASSERT_GT(whilePlayed.size(), 1u) << "the level places shared templates";

    // The level hangs under the module's object and goes with it.
    engine::Destroy(&ctrl->gameObject());
    Step(2);
    EXPECT_FALSE(LevelManager::Instance());
    EXPECT_FALSE(prototype) << "the level's prototype is gone";
    const std::vector<std::string> after = loaded();
    std::vector<std::string> released;
    std::set_difference(whilePlayed.begin(), whilePlayed.end(), after.begin(), after.end(),
                        std::back_inserter(released));
    EXPECT_TRUE(std::includes(whilePlayed.begin(), whilePlayed.end(), after.begin(), after.end()))
        << "nothing is read by the release";
    for (const std::string& path : beforeLevel)
        EXPECT_NE(std::find(after.begin(), after.end(), path), after.end())
            << path << ", held before the level, stays";
    ASSERT_GT(released.size(), 1u) << "the files only the level placed go with it";
    // Each released file was placed or named by the level or by another released file.
    std::string releasedText;
    for (const std::string& path : released)
        releasedText += text(path);
    for (const std::string& path : released) {
        if (path == kLevel) continue;
        // The quotes are part of the search, so a path that is merely the start of a longer one
        // does not count as named. The level itself is skipped above, as no file has to name it.
        EXPECT_NE(releasedText.find("\"" + path + "\""), std::string::npos) << path << " is not the level's";
    }

    // The old module was destroyed with its object, while the hero, presets, sky and screen belong
    // to the fixture and are wired in again.
    MakeCtrl();
    Start(1);
    ASSERT_TRUE(LevelManager::Instance());
    EXPECT_EQ(describe(*LevelManager::Instance()), firstBuild);
    EXPECT_EQ(hero->transform().position(), LevelManager::Instance()->GetLastCheckPoint());
    Step(10);
    EXPECT_EQ(loaded(), whilePlayed) << "played again, the cache is as it was";
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
}

TEST_F(SceneCtrlTest, ALevelThatCanNotBeBuiltIsPassedAfterASecond) {
    // With no such level the module logs the path and stays in Builder. It then ends the scene as
    // Pass, silent at 0.9 s and finished by 1.1 s, so the run isn't stuck.
    Start(1, "Levels/Mix_Geometries/LVL_404");
    EXPECT_TRUE(_log.Contains("LVL_404"));
    EXPECT_NE(dynamic_cast<Builder*>(ctrl->CurrentState()), nullptr);
    Wait(0.9f);
    EXPECT_TRUE(sceneEnds.empty());
    Wait(0.2f);
    EXPECT_EQ(sceneEnds, (std::vector<EndModuleType>{EndModuleType::Pass}));
}

// The preset a level wears along the levels, from fresh settings.
class EnvironmentPresetTest : public engine::testing::EngineTest {};

TEST_F(EnvironmentPresetTest, ThePresetMovesOnOncePerMultipleOfTheFrequencyAndWraps) {
    struct Step {
        int level;
        int frequency;
        int presets;
        int preset;
        int switched;
    };
    // The rows form one sequence: each starts from the preset and mark the row before it stored,
    // so they can't be reordered or run alone. At level 3 the stored preset 0 becomes 1. At level
    // 12 it goes from 2 to 3, which wraps to 0 in a list of three.
    const Step steps[] = {
        {1, 3, 3, 0, 0},                     // not a multiple: kept
        {3, 3, 3, 1, 1},                     // a multiple: moved on, marked
        {3, 3, 3, 1, 1},                     // the same level again: kept
        {4, 3, 3, 1, 0},                     // past it: the mark cleared
        {6, 3, 3, 2, 1},  {9, 3, 3, 2, 1},   // two multiples in a row: the mark holds it
        {10, 3, 3, 2, 0}, {12, 3, 3, 0, 1},  // wrapped
        {5, 0, 3, 0, 0},                     // frequency 0: the level itself is the remainder
        {0, 0, 3, 1, 1},                     // ...so only level 0 moves on
    };
    for (const Step& s : steps) {
        EXPECT_EQ(Builder::ChoosePreset(s.level, s.frequency, s.presets), s.preset) << s.level;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Builder::kEnvMaterialKey, -1), s.preset) << s.level;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Builder::kEnvSwitchKey, -1), s.switched) << s.level;
    }
}

TEST_F(EnvironmentPresetTest, AStoredPresetPastAShortenedListFallsBackToTheFirst) {
    engine::PlayerPrefs::SetInt(Builder::kEnvMaterialKey, 7);
    engine::PlayerPrefs::SetInt(Builder::kEnvSwitchKey, 1);
    // Level 4 is no multiple of 5, so nothing moves on; the 0 comes purely from the stored 7 lying
    // outside a list of three.
    EXPECT_EQ(Builder::ChoosePreset(4, 5, 3), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Builder::kEnvMaterialKey, -1), 0);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 1);
    // The largest int: adding one before the range is checked would overflow. The mark is cleared
    // and the level is a multiple of 5, so a move on really is attempted.
    engine::PlayerPrefs::SetInt(Builder::kEnvMaterialKey, 2147483647);
    engine::PlayerPrefs::SetInt(Builder::kEnvSwitchKey, 0);
    EXPECT_EQ(Builder::ChoosePreset(5, 5, 3), 0) << "a move on from the limit wraps";
}

}  // namespace
}  // namespace level_test
