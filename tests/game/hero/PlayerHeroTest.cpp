/*
 * Follows the hero through a level: setup, the repeated search for a target, death with one
 * revival, winning, and the hub events it reacts to. The tests act through the hero, the level
 * manager or the static hubs and compare the fixture's log, often as an exact ordered list,
 * because the order of the announcements is part of what is checked. Several of them clear the log
 * midway so that only the entries of the next phase count.
 */
#include "game/hero/PlayerHero.h"

#include <memory>
#include <utility>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/common/LookToTarget.h"
#include "game/hero/MainHeroEvents.h"
#include "game/hero/MinigunAttack.h"
#include "game/hero/UnitHealth.h"
#include "tests/game/hero/HeroFixture.h"
#include "toolkit/events/LESAggregator.h"

namespace hero_test {
namespace {

using Gorvane::Unit::MainHero::MainHeroEvents;
using Gorvane::Unit::MainHero::MinigunAttack;

TEST_F(HeroTest, InitPlacesTheHeroAtTheLevelsStartAndBindsTheLevelOnce) {
    InitHero();
    EXPECT_EQ(hero->transform().position(), kSpawn);
    EXPECT_EQ(hero->CurrentGamePlayPosition(), kSpawn);
    EXPECT_EQ(manager->PlayerHero(), hero);
    // The key ends in the level object's name. The default of -1 tells a stored 0 from a missing
    // key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayCountTestLevel", -1), 0);
    EXPECT_EQ(Count("start point"), 1);
    EXPECT_FLOAT_EQ(movement->MoveSpeed(), 7.5f);  // the game parameters' speed: the template's own is 0
    EXPECT_TRUE(AnimatorBool("idle"));
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(HeroTest, TheSearchAttacksTheNearestInReachTheLaterOnATieAndTheFirstWhenNoneIsNear) {
    InitHero();
    struct Case {
        std::vector<engine::Vector3> offsets;
        std::size_t chosen;
    };
    const Case cases[] = {
        {{{10, 0, 0}, {5, 0, 0}, {20, 0, 0}}, 1},
        {{{5, 0, 0}, {0, 0, 5}, {30, 0, 0}}, 1},       // a tie goes to the later one
        {{{150, 0, 0}, {0, 0, 120}}, 0},               // nobody within 100: the first
        {{{300, 0, 0}, {100, 0, 0}, {0, 0, 101}}, 1},  // exactly 100 is in reach
    };
    for (const Case& c : cases) {
        // Earlier cases are never stopped, so their entries have to go before the next start.
        log.clear();
        auto wave = Wave(c.offsets);
        // The first pass runs inside this call: the target and both log entries are there without
        // a single frame stepped.
        hero->ToStartAttack(wave);
        EXPECT_EQ(hero->CurrentTarget(), wave->targets[c.chosen]) << c.chosen;
        EXPECT_EQ(log, (std::vector<std::string>{"attack", "show target"}));
    }
}

TEST_F(HeroTest, OneSearchRunsEveryFifthOfASecondAndEndsOnAnEmptyWave) {
    InitHero();
    auto wave = Wave({{10, 0, 0}, {20, 0, 0}});
    hero->ToStartAttack(wave);
    hero->ToStartAttack(wave);  // a second start must not add a second search
    log.clear();
    Wait(2.0f);
    // Every 0.2 s, give or take the frame a wait ends in; a second search would double it.
    EXPECT_GE(Count("attack"), 8);
    // Two seconds are 120 frames. Waits of 12 frames give 10 passes and waits of 13 give 9, while
    // two searches side by side would log about 18 or more.
    EXPECT_LE(Count("attack"), 10);
    EXPECT_EQ(hero->CurrentTarget(), wave->targets[0]);

    // The nearest is chosen again at every pass.
    wave->targets[1]->transform().SetPosition(hero->transform().position() + engine::Vector3(1, 0, 0));
    Wait(0.2f);
    EXPECT_EQ(hero->CurrentTarget(), wave->targets[1]);

    // The zone stops the attack; the search ends at its next pass on the emptied wave.
    wave->targets.clear();
    hero->StopAttackEnemy();
    // Cleared after the explicit stop, so the one "stop attack" expected below comes from the
    // search itself. A search that kept running on the empty wave would log more of them.
    log.clear();
    Wait(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"stop attack"}));
    EXPECT_FALSE(hero->IsAttacking());
    EXPECT_EQ(hero->CurrentTarget(), nullptr);
}

TEST_F(HeroTest, TheModelTurnsToTheAttackedEnemyAndBackWhenTheAttackStops) {
    InitHero();
    const auto model = hero->LookToTarget();
    ASSERT_TRUE(model);
    auto wave = Wave({{-10, 0, 0}});
    hero->ToStartAttack(wave);
    // Every pass aims the turn again, so the model closes in on its target while the attack lasts.
    Wait(1.0f);
    EXPECT_LT(engine::Angle(model->transform().forward(), engine::Vec3::left), 3.0f);
    wave->targets.clear();
    hero->StopAttackEnemy();
    // The search's next pass on the emptied wave (within 0.2 s) stops the attack again, which starts
    // the 0.35 s turn back again: at most 0.55 s in all.
    Wait(0.6f);
    EXPECT_FALSE(model->IsLooking());
    EXPECT_LT(engine::Angle(model->transform().localRotation(), engine::kIdentity), 0.01f);
}

TEST_F(HeroTest, DeadTargetsAreSkippedAndAWaveOfDeadOnesEndsTheSearch) {
    InitHero();
    auto wave = Wave({{1, 0, 0}, {40, 0, 0}});
    // The entry stays in the wave's list, so the search still meets it at index 0 and must pass it
    // over, though it was placed nearest.
    engine::DestroyImmediate(&wave->targets[0]->gameObject());
    hero->ToStartAttack(wave);
    EXPECT_EQ(hero->CurrentTarget(), wave->targets[1]);
    engine::DestroyImmediate(&wave->targets[1]->gameObject());
    // A little more than one search interval, enough for a single pass to find nobody alive.
    Wait(0.25f);
    EXPECT_FALSE(hero->IsAttacking());
    EXPECT_EQ(Count("stop attack"), 1);
}

TEST_F(HeroTest, TheFirstDeathOffersTheReviveAndTheSecondEndsTheLevel) {
    InitHero();
    auto wave = Wave({{10, 0, 0}});
    hero->ToStartAttack(wave);
    // Away from the spawn point at (2, 0, 3), so that the check after the revival can tell
    // reviving on the spot from going back to the start.
    hero->transform().SetPosition({6, 0, 6});
    Step();
    const engine::Vector3 fell = hero->transform().position();
    log.clear();

    hero->TakeDamage(100);
    EXPECT_TRUE(hero->IsDeath());
    EXPECT_FALSE(hero->gameObject().activeSelf());
    // The attack ends first, then the UI is told, then the gameplay hub.
    EXPECT_EQ(log, (std::vector<std::string>{"stop attack", "ui player dead", "player dead"}));
    hero->TakeDamage(5);  // nothing reaches a dead hero
    hero->TakePercentDamage(5);
    // Five search intervals, in which a search still alive would have logged an attack.
    Wait(1);
    EXPECT_EQ(Count("attack"), 0);  // the search stopped with the hero

    log.clear();
    manager->RebornPlayer();
    EXPECT_TRUE(hero->gameObject().activeSelf());
    EXPECT_FALSE(hero->IsDeath());
    EXPECT_TRUE(hero->IsReborn());
    EXPECT_FLOAT_EQ(Health(), 100);
    EXPECT_LT(engine::Distance(hero->transform().position(), fell), 0.05f);  // revived where it fell
    // The last two entries show the search resuming on the same wave, without a new ToStartAttack.
    EXPECT_EQ(log, (std::vector<std::string>{"start point", "player reborn", "attack", "show target"}));
    EXPECT_TRUE(AnimatorBool("idle"));
    EXPECT_FALSE(AnimatorBool("death"));

    // Two seconds of invulnerability to ordinary damage; percent damage still hurts.
    EXPECT_TRUE(hero->IsInvulnerable());
    hero->TakeDamage(100);
    EXPECT_FLOAT_EQ(Health(), 100);
    hero->TakePercentDamage(30);
    EXPECT_FLOAT_EQ(Health(), 70);
    Wait(2.05f);
    EXPECT_FALSE(hero->IsInvulnerable());

    log.clear();
    // Exactly the health left after the percent hit. The revival is used up, so no offer is made;
    // the level ends as lost, announced by both the manager and the UI hub.
    hero->TakeDamage(70);
    EXPECT_TRUE(hero->IsDeath());
    EXPECT_EQ(Count("ui player dead"), 0);
    EXPECT_EQ(Count("player dead"), 0);
    EXPECT_EQ(Count("level lost"), 1);
    EXPECT_EQ(Count("level lose"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCondition", -1), 1);
}

TEST_F(HeroTest, AHitFromInsideTheDamageAnnouncementKillsOnce) {
    InitHero();
    // Leaves 10, so either of the two hits of 50 that follow is deadly on its own.
    hero->TakeDamage(90);
    // Both hits pass the hero's check before either one reaches the health.
    bool hitAgain = true;
    engine::Delegate<void()> again([&] {
        // The flag is cleared before the nested call. That call raises the same event and would
        // otherwise re-enter this handler without end.
        if (std::exchange(hitAgain, false)) hero->TakeDamage(50);
    });
    Services::OnTakeDamage += again;
    hero->TakeDamage(50);
    Services::OnTakeDamage -= again;
    EXPECT_TRUE(hero->IsDeath());
    EXPECT_EQ(Count("ui player dead"), 1);
    EXPECT_EQ(Count("player dead"), 1);
}

TEST_F(HeroTest, ARevivalGrantedFromInsideTheOfferKeepsTheHeroAlive) {
    InitHero();
    // The revival runs while TakeDamage is still on the stack. Whatever the death sequence does
    // after the offer must not undo it, for instance by switching the hero off or ending the
    // level.
    engine::Delegate<void()> revive([&] { manager->RebornPlayer(); });
    UIEventServices::OnPlayerDead += revive;
    hero->TakeDamage(100);
    UIEventServices::OnPlayerDead -= revive;
    EXPECT_FALSE(hero->IsDeath());
    EXPECT_TRUE(hero->IsReborn());
    EXPECT_TRUE(hero->gameObject().activeSelf());
    EXPECT_EQ(Count("level lost"), 0);
    Step();
    EXPECT_TRUE(AnimatorBool("idle"));
}

TEST_F(HeroTest, AWinStopsTheHeroHidesItsBarAndEndsTheBounce) {
    InitHero();
    Wait(0.3f);
    hero->Bounce();
    // Catches the bounce midway, with the scale below 1. By 0.55 s after the start it has to be
    // back at exactly 1.
    Wait(0.15f);
    EXPECT_LT(hero->transform().localScale().x, 0.99f);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(hero->transform().localScale().x, 1);

    Stick(1, 0);
    Wait(0.1f);
    EXPECT_TRUE(AnimatorBool("run"));
    hero->GameWin();
    Wait(0.3f);
    EXPECT_TRUE(movement->IsStop());
    EXPECT_NEAR(body->velocity().x, 0, 1e-4f);
    EXPECT_TRUE(AnimatorBool("idle"));
    EXPECT_FALSE(AnimatorBool("run"));
    const auto bar = hero->PlayerHealth()->UnitHealth();
    EXPECT_FLOAT_EQ(bar->FrontImage()->alpha(), 0);
    // After a win a bounce must do nothing: at 0.2 s a running one would still show a scale other
    // than 1.
    hero->Bounce();
    Wait(0.2f);
    EXPECT_FLOAT_EQ(hero->transform().localScale().x, 1);
}

TEST_F(HeroTest, TheHubsEventsReachTheHeroWhileItIsEnabled) {
    InitHero();
    std::vector<MinigunAttack> hands;
    std::vector<MainHeroEvents> healths;
    auto token = std::make_shared<int>();
    hero->Aggregator()->AddListener<MinigunAttack>(token,
                                                   [&](const MinigunAttack& a) { hands.push_back(a); });
    hero->Aggregator()->AddListener<MainHeroEvents>(token,
                                                    [&](const MainHeroEvents& e) { healths.push_back(e); });

    // The call goes to the static hub; the enabled hero passes it on to its own aggregator, where
    // the listener above hears it, in the same order and without a frame in between.
    Services::CallOnActionHand(MinigunAttack::StartAttack);
    Services::CallOnActionHand(MinigunAttack::EndAttack);
    EXPECT_EQ(hands, (std::vector<MinigunAttack>{MinigunAttack::StartAttack, MinigunAttack::EndAttack}));
    // The health is already full, yet the event is sent, and just once.
    hero->ReciveryHealth(10);
    EXPECT_EQ(healths, (std::vector<MainHeroEvents>{MainHeroEvents::OnPlayerHealth}));

    // The idle blend is written when the idle state is entered again; a block sends the hero idle.
    Services::CallOnSetCurrentIdleAnimation(0.4f);
    // The hero has to leave the idle state first; otherwise the block would not enter it again and
    // the new blend value would not reach the animator.
    Stick(0, 1);
    Wait(0.1f);
    EXPECT_TRUE(AnimatorBool("run"));
    Services::CallOnBlockMovement(true);
    EXPECT_TRUE(movement->IsStop());
    EXPECT_TRUE(AnimatorBool("idle"));
    EXPECT_FLOAT_EQ(hero->Animator()->GetFloat("current_idle"), 0.4f);
    Services::CallOnBlockMovement(false);
    EXPECT_FALSE(movement->IsStop());

    hero->gameObject().SetActive(false);
    Services::CallOnActionHand(MinigunAttack::StartAttack);
    // Still the two from before: a disabled hero no longer hears the hub.
    EXPECT_EQ(hands.size(), 2u);
}

TEST_F(HeroTest, TheHeroAnswersWhetherItMayActOnlyOnceItHasAState) {
    const auto ask = [&] {
        int answers = 0;
        bool may = false;
        // The question travels as an event carrying a callback. The callback writes to locals by
        // reference and they are read right after the dispatch, so the answer has to arrive before
        // DispatchEvent returns.
        movement->DispatchEvent(Tolvic::Observer::ERespond(
            DispatchedType::GetData,
            Tolvic::Observer::Pack{std::any(Gorvane::Unit::MainHero::Movement::GetDataType::IsNecessary)},
            [&](std::any a) {
                ++answers;
                may = std::any_cast<bool>(a);
            }));
        // No answer, a second answer and a refusal all count as false.
        return answers == 1 && may;
    };
    EXPECT_FALSE(ask());  // not listening before Init
    InitHero();
    EXPECT_TRUE(ask());
}

TEST_F(HeroTest, LobbyCallsWithoutAnItemWarnAndTheTentacleCountIsStored) {
    hero->SetBodyPart(nullptr, nullptr);
    hero->SwitchDeafult(nullptr);
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 2);
    // Zero is a valid count and must be written too; the default of -1 below would reveal a
    // missing key.
    hero->UpdateTentaclesIndex(0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerHero::kTentaclesCountKey, -1), 0);
    hero->UpdateTentaclesIndex(4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerHero::kTentaclesCountKey, -1), 4);
}

}  // namespace
}  // namespace hero_test
