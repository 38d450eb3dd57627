// The game scene's module and its HUD as a run meets them: booted from the start scene, the level
// started from the lobby, the HUD told the level and the equipped items, and the won level staged.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/TailAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/level/AttackWave.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZone.h"
#include "game/lobby/BodyItemsData.h"
#include "game/lobby/LobbyButton.h"
#include "game/services/TessikApp.h"
#include "game/ui/RewardButton.h"
#include "game/ui/hud/HandTutor.h"
#include "game/ui/hud/MetaButton.h"
#include "game/ui/hud/RebornPanel.h"
#include "game/ui/hud/UIProvider.h"
#include "tests/game/hero/spells/SpellsFixture.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace level_test {
namespace {

using Gorvane::Level::LevelManager;
using Gorvane::Level::LevelZone;
using Gorvane::UI::HandTutor;
using Gorvane::UI::UIProvider;
using Gorvane::Unit::MainHero::PlayerHero;
using Json = nlohmann::json;

// Runs the real start scene, lobby and game scene in sequence. The helpers have an order: stored
// progress and PlayerPrefs values are written first, then Boot, then StartLevelWithHander, and
// only then do Hero() and Hud() have something to find.
class SceneCtrlHudTest : public lobbytest::LobbyTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the base fixture's set-up
    // already sees the value.
    SceneCtrlHudTest() { _ownAudio = false; }

    // A saved profile at this pass count, playing the first row of the level table.
    void SaveProgress(int passCount) {
        Profile().DataGameProgress.MechanicPassCount = passCount;
        Profile().DataGameProgress.IndexOfCurrectMechanicPlayed = 0;
        // A fatal assert in a helper leaves only that helper; the test that called it carries on
        // and fails further down.
        ASSERT_TRUE(Profile().Save());
    }
    void Boot() {
        TessikApp::init();
        engine::SceneManager::LoadScene(0);
        // The lobby scene becoming active is not enough: the pool must exist and be ready too,
        // since the next helper creates an item in it at once.
        ASSERT_TRUE(StepUntil(
            [] {
                return engine::SceneManager::GetActiveScene().buildIndex() == lobbytest::kLobbyScene &&
                       Pool() && Pool()->IsReady();
            },
            900));
        Step(60);  // the overlay clears
    }
    // The Hander worn on the hands, then the lobby's start button, up to the hero set on its level.
    void StartLevelWithHander() {
        // The item is put in cell 0 and dragged from there to the Hands slot, so cell 0 must be
        // free when this is called.
        Pool()->CreateItem(EnemyType::Hander, 0, lobbytest::GridType::Monster);
        Drag(*CellAt(0), *Slot(lobbytest::PlayerItemType::Hands));
        engine::FindObjectOfType<Gorvane::Merge::LobbyButton>()->GetComponent<engine::Button>()->Press();
        // The level manager can exist before it has its hero, so both are waited for.
        ASSERT_TRUE(
            StepUntil([] { return LevelManager::Instance() && LevelManager::Instance()->PlayerHero(); }, 600));
        Step(2);  // the HUD's first frame
    }

    // The finger held on the stick toward `target` until the hero is within `reach` or `done` says so.
    bool WalkTo(const engine::Vector3& target, float reach = 0.6f, const std::function<bool()>& done = {}) {
        // Returns true once the hero is close enough or `done` holds, and false when the hero is
        // gone or 900 turns were not enough. Both conditions are tested before the finger moves,
        // so a hero already in place does not walk.
        auto& ui = engine::UiSystem::Instance();
        const engine::Vector2 finger{540, 500};
        ui.PointerDown(0, finger);
        bool arrived = false;
        for (int i = 0; i < 900; ++i) {
            const auto hero = Hero();
            if (!hero) break;
            engine::Vector3 to = target - hero->transform().position();
            // Height is dropped, so `reach` is a distance on the ground.
            to.y = 0;
            if (engine::Distance(to, engine::Vec3::zero) <= reach || (done && done())) {
                arrived = true;
                break;
            }
            const engine::Vector3 lean = engine::Normalized(to);
            // World x becomes screen x and world z becomes screen y. With the hero at the origin
            // and a target of {0, 0, 12}, the lean is (0, 0, 1) and the finger goes from (540,
            // 500) to (540, 600). The direction is worked out again each frame, which corrects any
            // drift.
            ui.PointerMove(0, finger + engine::Vector2{lean.x, lean.z} * 100.0f);
            Step();
        }
        // The finger is lifted on every way out of the loop, or the stick would still be held when
        // the next walk presses it. The step after it lets the release take effect.
        ui.PointerUp(0, finger);
        Step();
        return arrived;
    }
    void Fell(const engine::Ptr<Gorvane::Level::AttackWave>& wave) {
        // The wave and its list are looked at again on each turn, because felling an enemy can
        // change both. The guard of 20 turns ends the loop if a wave never empties; callers
        // therefore check the outcome themselves.
        for (int guard = 0; guard < 20 && wave && !wave->Enemies().empty(); ++guard) {
            if (const auto enemy = wave->Enemies().front()) enemy->TakeDamage(1e6f);
            Step();
        }
    }

    static engine::Ptr<PlayerHero> Hero() { return engine::FindObjectOfType<PlayerHero>(); }
    static engine::Ptr<UIProvider> Hud() { return engine::FindObjectOfType<UIProvider>(); }
    // A path that is not found gives "(missing)", so a comparison fails with readable text and no
    // null label is used.
    static std::string Caption(std::string_view path) {
        const auto label = Hud()->transform().Find(path);
        return label ? label->GetComponent<engine::Text>()->text() : "(missing)";
    }
    // Copies the matching events in the order they were tracked, so the result stays the same if
    // more are tracked later.
    static std::vector<TessikEvent> Tracked(std::string_view call) {
        std::vector<TessikEvent> out;
        for (const TessikEvent& e : Tessik::trackedEvents())
            if (e.name == call) out.push_back(e);
        return out;
    }
};

TEST_F(SceneCtrlHudTest, TheHudLearnsTheLevelAndTheLevelStartReportListsTheWornItemsAndTentacles) {
    SaveProgress(5);
    // This one stored number is met twice below: as the tentacles' level in the report and as the
    // hero's starting count.
    engine::PlayerPrefs::SetInt(PlayerHero::kTentaclesCountKey, 3);
    Boot();
    // The Hander's first level brings a spell, as the item table of a later build will have it.
    const auto table = engine::Resources::Load<Gorvane::Merge::BodyItemsData>("Merge/BodyItemsData");
    ASSERT_TRUE(table);
    hero_test::RegisterRecordingSpell();
    const auto spell = hero_test::MakeSpell("HanderSpell", lobbytest::PlayerItemType::Hands,
                                            Gorvane::Unit::MainHero::SpellAnchorType::None);
    // The spell is made while the lobby is up. Without this, loading the game scene would destroy
    // it and leave the item table pointing at nothing.
    engine::DontDestroyOnLoad(spell->gameObject());
    // Entry 0 is the item's first level, the one worn here. The table has to be changed before the
    // level starts and the hero puts the item on.
    for (auto& row : table->Data)
        if (row.ItemsType == EnemyType::Hander) row.ItemsData.at(0).Spell = spell;
    StartLevelWithHander();

    const auto hud = Hud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->gameObject().name(), "Hud");
    EXPECT_EQ(hud->LevelManager(), LevelManager::Instance()) << "the play state hands the HUD its level";
    EXPECT_EQ(Caption("HandTutor/LevelText"), "Level 5");
    EXPECT_EQ(Caption("HandTutor/LevelShadow"), "Level 5");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HandTutor::kLevelIndexKey, 0), 5);
    // Level 5 opens the upgrade button, with its first-time tutorial.
    const auto meta = hud->transform().Find("Buttons/MetaButton")->GetComponent<Gorvane::UI::MetaButton>();
    EXPECT_TRUE(meta->IsAvailable());
    EXPECT_TRUE(meta->IsTutor());

    // One report, on the tutorial's first frame, after the hero has put its items on.
    const auto sent = Tracked("trackLevelStarted");
    ASSERT_EQ(sent.size(), 1u);
    // The arguments are a JSON array whose fourth entry is itself JSON kept as a string, which is
    // why it is parsed a second time below.
    const Json args = Json::parse(sent.front().args);
    EXPECT_EQ(args[0], "level");
    EXPECT_EQ(args[1], 5);
    // Comparing parsed values makes spacing and key order irrelevant, but the order of the items
    // still counts: worn items first, tentacles last.
    EXPECT_EQ(Json::parse(args[3].get<std::string>()), Json::parse(R"({"Items": [
        {"BodyName": "Hander", "Level": 1}, {"BodyName": "Tentacles", "Level": 3}]})"));
    EXPECT_EQ(Hero()->TentaclesManager()->StartTentaclesCount(), 3);
    for (const auto& e : _log.entries())
        EXPECT_NE(e.type, engine::LogType::Error) << e.condition;
}

// The counterpart of the level 5 test: with a pass count of 1 the upgrade button is hidden for
// good, and the report is still sent exactly once.
TEST_F(SceneCtrlHudTest, TheFirstLevelLocksTheUpgradeButtonAndReportsTheWornHandsAndTentacles) {
    SaveProgress(1);
    engine::PlayerPrefs::SetInt(PlayerHero::kTentaclesCountKey, 1);
    Boot();
    StartLevelWithHander();  // the hands bring their flying hands

    EXPECT_EQ(Caption("HandTutor/LevelText"), "Level 1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HandTutor::kLevelIndexKey, 0), 1);
    const auto meta = Hud()->transform().Find("Buttons/MetaButton")->GetComponent<Gorvane::UI::MetaButton>();
    EXPECT_FALSE(meta->IsAvailable());
    EXPECT_TRUE(meta->IsPermanentlyHidden());
    const auto sent = Tracked("trackLevelStarted");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(Json::parse(sent.front().args)[3].get<std::string>()),
              Json::parse(R"({"Items": [{"BodyName": "Hander", "Level": 1}, {"BodyName": "Tentacles", "Level": 1}]})"));
}

TEST_F(SceneCtrlHudTest, TheWonLevelPutsTheHeroOnTheStageWithItsTentaclesAtRest) {
    engine::PlayerPrefs::SetInt(Gorvane::UI::RewardButton::kTapKey, 1);
    engine::PlayerPrefs::SetInt(PlayerHero::kTentaclesCountKey, 2);
    Boot();
    StartLevelWithHander();
    const auto manager = LevelManager::Instance();
    const auto hero = Hero();
    const auto tentacles = hero->TentaclesManager();
    ASSERT_TRUE(tentacles);
    // Two active tentacles come from the count of 2 stored before Boot.
    ASSERT_EQ(tentacles->ActiveTentacles().size(), 2u);
    Step(30);
    ASSERT_EQ(manager->ActiveZones().size(), 1u);
    const engine::Ptr<LevelZone> zone = manager->ActiveZones().front();
    ASSERT_TRUE(WalkTo({0, 0, 12}));
    Step(70);
    // The zone has to be complete before the walk goes on to z 30 and z 34, where the level ends.
    Fell(zone->Waves().front());
    ASSERT_TRUE(zone->Completed());
    Step(20);
    ASSERT_TRUE(WalkTo({0, 0, 30}));
    // The level may end before the hero is within 0.6 of the target, so its end stops the walk as
    // well.
    ASSERT_TRUE(WalkTo({0, 0, 34}, 0.6f, [&] { return manager->Ended(); }));

    // Stirred again after the hero's own win (a late tentacle move), they must be calm on the stage.
    Step();
    // Setting 1 gives the later check for 0 its meaning: a 0 left over from the win would pass
    // even if the stage calmed nothing.
    for (const auto& tentacle : tentacles->Tentacles())
        if (tentacle && tentacle->Tail()) tentacle->Tail()->MotionInfluence = 1;
    const auto stage = Hud()->transform().Find("WinContent/Content/Stage");
    ASSERT_TRUE(stage);
    // Being moved under the stage is the sign that the hero has been placed; the tentacle values
    // are read only after it.
    ASSERT_TRUE(StepUntil([&] { return hero->transform().parent() == stage; }, 300));
    for (const auto& tentacle : tentacles->Tentacles()) {
        ASSERT_TRUE(tentacle && tentacle->Tail());
        EXPECT_EQ(tentacle->Tail()->MotionInfluence, 0);
        EXPECT_EQ(tentacle->Tail()->MotionInfluenceInY, 0);
        EXPECT_EQ(tentacle->Tail()->LimitSmoothing, 0);
    }
    // The position is relative to the stage, half a unit below its origin.
    EXPECT_EQ(hero->transform().localPosition(), engine::Vector3(0, -0.5f, 0));
    for (const auto& e : _log.entries())
        EXPECT_NE(e.type, engine::LogType::Error) << e.condition;
}

TEST_F(SceneCtrlHudTest, TheFirstDeathInTheGameSceneOffersTheReviveAndTheSecondLosesTheLevel) {
    Boot();
    StartLevelWithHander();
    const auto manager = LevelManager::Instance();
    const auto hero = Hero();
    const auto panel = engine::FindObjectOfType<Gorvane::UI::RebornPanel>();
    ASSERT_TRUE(panel);
    // The policy is chosen before the revive button is pressed, because the revive expected below
    // depends on the ad having completed.
    Tessik::SetAdPolicy(TessikAdPolicy::Complete);
    hero->TakeDamage(1e6f);
    ASSERT_TRUE(StepUntil([&] { return panel->CurrentPhase() == Gorvane::UI::RebornPanel::Phase::Offered; }, 200));
    Step(30);
    panel->transform().Find("Panel/RebornButton")->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(StepUntil([&] { return !hero->IsDeath(); }, 120));
    EXPECT_FALSE(manager->Ended());

    Step(150);  // past the revived hero's shield
    hero->TakeDamage(1e6f);
    // The same blow now ends the level directly, where the first one led to the offer.
    ASSERT_TRUE(StepUntil([&] { return manager->Ended(); }, 60)) << "no second offer";
    // A single report after two deaths shows that the first death, which was revived, did not
    // count as a failed level.
    EXPECT_EQ(Tracked("trackLevelFailed").size(), 1u);
    EXPECT_TRUE(Tracked("trackLevelCompleted").empty());
}

}  // namespace
}  // namespace level_test
