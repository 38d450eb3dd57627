// A level as a run meets it: booted from the start scene, the lobby's start button pressed, the
// first level played with the on-screen stick from the spawn point through its room to the lift,
// the win screen left by its continue, and the lobby opened again.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Tessik.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AttackWave.h"
#include "game/level/ExitCondition.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZone.h"
#include "game/level/LevelZoneDoor.h"
#include "game/level/SceneCtrl.h"
#include "game/lobby/LobbyButton.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/services/TessikApp.h"
#include "game/ui/RewardButton.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace level_test {
namespace {

using Gorvane::Level::LevelManager;
using Gorvane::Level::LevelZone;
using Gorvane::Unit::MainHero::PlayerHero;

class LevelRunTest : public lobbytest::LobbyTest {
protected:
    LevelRunTest() { _ownAudio = false; }

    void Boot() {
        TessikApp::init();
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(StepUntil(
            [] {
                return engine::SceneManager::GetActiveScene().buildIndex() == lobbytest::kLobbyScene &&
                       Pool() && Pool()->IsReady();
            },
            900));
        Step(60);  // the overlay clears
    }

    // The finger held on the stick, leaning toward `target` on the floor, until the hero is within
    // `reach` of it or `done` says so. The stick is read as x to world x, y to world z.
    bool WalkTo(const engine::Vector3& target, float reach = 0.6f, const std::function<bool()>& done = {},
                int maxFrames = 900) {
        auto& ui = engine::UiSystem::Instance();
        const engine::Vector2 finger{540, 500};
        ui.PointerDown(0, finger);
        bool arrived = false;
        for (int i = 0; i < maxFrames; ++i) {
            const auto hero = Hero();
            if (!hero) break;
            engine::Vector3 to = target - hero->transform().position();
            to.y = 0;
            if (engine::Distance(to, engine::Vec3::zero) <= reach || (done && done())) {
                arrived = true;
                break;
            }
            const engine::Vector3 lean = engine::Normalized(to);
            ui.PointerMove(0, finger + engine::Vector2{lean.x, lean.z} * 100.0f);
            Step();
        }
        ui.PointerUp(0, finger);
        Step();
        return arrived;
    }

    // Every enemy of the zone's running wave falls, as the hero's weapons would fell it.
    void Fell(const engine::Ptr<Gorvane::Level::AttackWave>& wave) {
        for (int guard = 0; guard < 20 && wave && !wave->Enemies().empty(); ++guard) {
            const auto enemy = wave->Enemies().front();
            if (enemy) enemy->TakeDamage(1e6f);
            Step();
        }
    }

    static engine::Ptr<PlayerHero> Hero() { return engine::FindObjectOfType<PlayerHero>(); }
    static int Count(std::string_view call) {
        int n = 0;
        for (const TessikEvent& e : Tessik::trackedEvents())
            n += e.name == call;
        return n;
    }
};

TEST_F(LevelRunTest, TheFirstLevelIsPlayedWithTheStickFromTheLobbyToTheWinAndBack) {
    // A player who has taken a win's reward before: the win screen's continue is offered.
    engine::PlayerPrefs::SetInt(Gorvane::UI::RewardButton::kTapKey, 1);
    Boot();
    Pool()->CreateItem(EnemyType::Hander, 0, lobbytest::GridType::Monster);
    Drag(*CellAt(0), *Slot(lobbytest::PlayerItemType::Hands));
    engine::FindObjectOfType<Gorvane::Merge::LobbyButton>()->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(
        StepUntil([] { return LevelManager::Instance() && LevelManager::Instance()->PlayerHero(); }, 600));

    const auto manager = LevelManager::Instance();
    EXPECT_EQ(manager->gameObject().name(), "LVL_1(Clone)");
    const auto hero = Hero();
    EXPECT_EQ(manager->PlayerHero(), hero);
    // The reward progression as a few purchases in the lobby would have left it.
    engine::PlayerPrefs::SetFloat("LastSumma", 250);
    const float coins = Gorvane::GameEconomy::Instance()->GetBalance(ResourceType::Dna);
    Step(30);  // the zones are set up
    ASSERT_EQ(manager->ActiveZones().size(), 1u);
    const engine::Ptr<LevelZone> zone = manager->ActiveZones().front();
    EXPECT_EQ(zone->ZoneIndex(), 1);

    // Into the room: the doors shut behind the hero and the wave's markers show.
    ASSERT_TRUE(WalkTo({0, 0, 12}));
    EXPECT_TRUE(zone->FightStarted());
    for (const auto& door : zone->Doors())
        EXPECT_TRUE(door->IsClosed());
    Step(70);  // the enemies appear
    Fell(zone->Waves().front());
    EXPECT_TRUE(zone->Completed());
    Step(20);
    for (const auto& door : zone->Doors())
        EXPECT_FALSE(door->IsClosed());
    const float paid = 258;  // 250 and 3 %, the half to even
    EXPECT_FLOAT_EQ(Gorvane::GameEconomy::Instance()->GetBalance(ResourceType::Dna), coins + paid);

    // Out through the far door and onto the lift.
    ASSERT_TRUE(WalkTo({0, 0, 30}));
    ASSERT_TRUE(WalkTo({0, 0, 34}, 0.6f, [&] { return manager->Ended(); }));
    EXPECT_TRUE(manager->Exit()->Used());
    EXPECT_EQ(Count("trackLevelCompleted"), 1) << "reported at the level's end";

    // The win screen offers its continue once its delay is over.
    engine::Ptr<engine::Button> next;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const auto& button : engine::FindObjectsOfType<engine::Button>())
                if (button->gameObject().name() == "Continue" && button->interactable()) next = button;
            return next != nullptr;
        },
        600));
    const engine::Vector3 at = next->transform().position();
    engine::UiSystem::Instance().Tap({at.x, at.y});
    ASSERT_TRUE(StepUntil(
        [] {
            return engine::SceneManager::GetActiveScene().buildIndex() == lobbytest::kLobbyScene && Pool() &&
                   Pool()->IsReady();
        },
        900));

    EXPECT_EQ(Profile().DataGameProgress.MechanicPassCount, 2) << "one level passed";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayCountLVL_1(Clone)", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCondition", -1), 0);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DNACount", 0), coins + paid);
    EXPECT_FLOAT_EQ(Gorvane::GameEconomy::Instance()->GetBalance(ResourceType::Dna), coins + paid);
    EXPECT_FLOAT_EQ(Gorvane::GameEconomy::Instance()->GetLevelCoins(), 0) << "the level's tally cleared";
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("LastSumma", 0), 350) << "one reward step taken";
    EXPECT_TRUE(Gorvane::GameEconomy::Instance()->GridTokens()->GetTempTokens().empty());
    EXPECT_EQ(Count("trackChunkStarted"), 1);
    EXPECT_EQ(Count("trackChunkCompleted"), 1);
    for (const auto& e : _log.entries())
        EXPECT_NE(e.type, engine::LogType::Error) << e.condition;
}

}  // namespace
}  // namespace level_test
