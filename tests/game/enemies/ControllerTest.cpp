#include "game/enemies/BehaviourController.h"

#include "engine/anim/AnimationEvents.h"
#include "game/enemies/abilities/BossSpiderWeb.h"
#include "game/enemies/controller/ControllerStates.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

namespace Controller = Gorvane::Unit::Characters::EnemyController;

// True for the given state or one derived from it; with no current state the cast yields null and
// the answer is false.
template <class State>
bool In(const BehaviourController& c) {
    return dynamic_cast<State*>(c.CurrentState()) != nullptr;
}

TEST_F(EnemyTest, TheAttackRulesFireTheAbilityAsTheFlagsSay) {
    struct Case {
        bool animationEvent, fast, autoAttack;
        std::vector<std::string> calls;
    };
    // Without clip events the ability fires at once, whatever the other flags say. With them, a
    // slow attack starts with a warning, while a fast one fires at once under auto attack and
    // otherwise leaves the firing to the clip.
    const Case cases[] = {
        {false, true, false, {"Activate"}},
        {false, false, false, {"Activate"}},
        {false, true, true, {"Activate"}},
        {true, true, true, {"Activate"}},
        {true, true, false, {}},
        {true, false, false, {"OnWarning"}},
        {true, false, true, {"OnWarning"}},
    };
    for (const Case& c : cases) {
        auto coded = MakeCodedEnemy({10, 0, 0}, true);
        auto spell = GiveSpell(coded.enemy);
        SetField(*coded.controller, "_useAnimationEventAttack", c.animationEvent);
        SetField(*coded.controller, "fastAttack", c.fast);
        SetField(*coded.controller, "_useAutoAttack", c.autoAttack);
        coded.enemy->Init(nullptr);
        // Drops whatever Init caused, so the list holds only what Attack does.
        spell->calls.clear();
        coded.controller->Attack();
        EXPECT_EQ(spell->calls, c.calls) << c.animationEvent << c.fast << c.autoAttack;
        // The clip relay holds the ability only when the clips fire it.
        EXPECT_EQ(coded.provider->SpellTarget() == spell, c.animationEvent);
    }
    auto bare = MakeCodedEnemy({10, 0, 0}, false);
    bare.enemy->Init(nullptr);
    bare.controller->Attack();  // nothing to fire
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(EnemyTest, ActivationHandsTheFightToABehaviourElseTheControllerAttacks) {
    auto withBehav = MakeCodedEnemy({10, 0, 0}, false);
    auto behav = withBehav.enemy->gameObject().AddComponent<RecordingBehav>();
    SetField(*withBehav.enemy, "_enemyBehav", engine::Ptr<Gorvane::Unit::Characters::AEnemyBehav>(behav));
    auto spellA = GiveSpell(withBehav.enemy);
    withBehav.enemy->Init(nullptr);
    withBehav.controller->Activate(hero);
    // The order matters: the behaviour is set up by the enemy's Init and started by Activate.
    EXPECT_EQ(behav->calls, (std::vector<std::string>{"Init", "StartBehav"}));
    EXPECT_TRUE(In<Controller::Idle>(*withBehav.controller));
    // The controller stays idle and inactive while a behaviour fights, which is why the ability
    // must not have been fired either.
    EXPECT_FALSE(withBehav.controller->IsActivate());
    EXPECT_EQ(spellA->Count("Activate"), 0);

    auto plain = MakeCodedEnemy({-10, 0, 0}, true);
    auto spellB = GiveSpell(plain.enemy);
    plain.enemy->Init(nullptr);
    EXPECT_FALSE(plain.animator->GetBool("idle")) << "Idle is current without being entered";
    plain.controller->Activate(hero);
    EXPECT_TRUE(In<Controller::Attack>(*plain.controller));
    EXPECT_TRUE(plain.controller->IsActivate());
    EXPECT_EQ(plain.controller->playerHero(), hero);
    EXPECT_TRUE(plain.animator->GetBool("attack_bool"));
    EXPECT_EQ(spellB->Count("Activate"), 1);
}

TEST_F(EnemyTest, TheAttackStateKeepsFacingAMovingHeroUntilTheLookIsSwitchedOff) {
    auto coded = MakeCodedEnemy({0, 0, 0}, false);
    // The waits are measured against this value: 0.3 s outlasts one span of 0.25 s, and 0.6 s
    // outlasts two, enough for a look already under way and the one after it.
    SetField(*coded.controller, "_reactionDuration", 0.25f);
    coded.enemy->Init(nullptr);
    hero->transform().SetPosition({5, 0, 0});
    coded.controller->Activate(hero);
    auto facing = [&] { return coded.enemy->transform().forward(); };
    Wait(0.3f);
    EXPECT_NEAR(facing().x, 1, 1e-3f);
    hero->transform().SetPosition({0, 0, -5});
    Wait(0.6f);  // the running look ends, the next aims where the hero is now
    EXPECT_NEAR(facing().z, -1, 1e-3f);

    coded.controller->Looking(false);
    hero->transform().SetPosition({-5, 0, 0});
    Wait(0.6f);
    // The hero is at -x by now, so a look still running would have turned the enemy away from -z.
    EXPECT_NEAR(facing().z, -1, 1e-3f) << "no look while it is off";
    coded.controller->Looking(true);
    coded.controller->Looking(true);  // one chain, however often it is switched on
    Wait(0.6f);
    EXPECT_NEAR(facing().x, -1, 1e-3f);
}

TEST_F(EnemyTest, HeroDeathAndReviveFlipTheActivityWithoutAStateChange) {
    auto coded = MakeCodedEnemy({10, 0, 0}, false);
    coded.enemy->Init(nullptr);
    coded.controller->Activate(hero);
    ::Services::CallOnPlayerDead();
    // Only the activity and the death flag change, and they do so inside the call, before any
    // step. The state stays Attack, so the revival can resume without entering it again.
    EXPECT_FALSE(coded.controller->IsActivate());
    EXPECT_TRUE(coded.controller->PlayerDeath());
    EXPECT_TRUE(In<Controller::Attack>(*coded.controller));
    ::Services::CallOnPlayerReborn();
    EXPECT_TRUE(coded.controller->IsActivate());
    EXPECT_FALSE(coded.controller->PlayerDeath());
    EXPECT_TRUE(In<Controller::Attack>(*coded.controller));
}

TEST_F(EnemyTest, AMeleeFlagSetByTheAbilityPicksTheRunFlagOfTheAttackState) {
    auto coded = MakeCodedEnemy({10, 0, 0}, true);
    // The flag comes from the ability, so it has to be known by the time the attack state chooses
    // between run and attack_bool.
    GiveSpell(coded.enemy)->setsMelee = true;
    coded.enemy->Init(nullptr);
    coded.controller->Activate(hero);
    EXPECT_TRUE(coded.animator->GetBool("run"));
    EXPECT_FALSE(coded.animator->GetBool("attack_bool"));

    auto triggered = MakeCodedEnemy({-10, 0, 0}, true);
    SetField(*triggered.controller, "useTrigger", true);
    triggered.enemy->Init(nullptr);
    triggered.controller->Activate(hero);
    // With useTrigger set, the attack state leaves both flags alone.
    EXPECT_FALSE(triggered.animator->GetBool("run"));
    EXPECT_FALSE(triggered.animator->GetBool("attack_bool"));
}

TEST_F(EnemyTest, ADyingEnemysAbilityHearsItsDeathBeforeItIsSwitchedOff) {
    auto coded = MakeCodedEnemy({10, 0, 0}, false);
    auto spell = GiveSpell(coded.enemy);
    auto behav = coded.enemy->gameObject().AddComponent<RecordingBehav>();
    SetField(*coded.enemy, "_enemyBehav", engine::Ptr<Gorvane::Unit::Characters::AEnemyBehav>(behav));
    coded.enemy->Init(nullptr);
    coded.controller->Activate(hero);
    // Both lists are emptied after activation, so they show only what the death causes.
    spell->calls.clear();
    behav->calls.clear();
    std::vector<std::string> order;
    coded.enemy->TakeDamage(500);
    // The ability hears of the death first, while it is still switched on, and Diactivate follows.
    EXPECT_EQ(spell->calls, (std::vector<std::string>{"OnEnemyDeath", "Diactivate"}));
    EXPECT_EQ(behav->calls, (std::vector<std::string>{"OnDeath"}));
    EXPECT_TRUE(In<Controller::Death>(*coded.controller));
    coded.controller->Activate(hero);  // the dead do not attack again
    EXPECT_TRUE(In<Controller::Death>(*coded.controller));
}

TEST_F(EnemyTest, TheModelsClipEventsReachTheAbilityOrElseTheBehaviour) {
    auto coded = MakeCodedEnemy({10, 0, 0}, true);
    auto spell = GiveSpell(coded.enemy);
    SetField(*coded.controller, "_useAnimationEventAttack", true);
    SetField(*coded.controller, "fastAttack", false);
    coded.enemy->Init(nullptr);
    coded.controller->Activate(hero);
    // By the attack rules this activation has already caused an OnWarning; clearing it makes the
    // one expected below the clip's own.
    spell->calls.clear();
    // The attack clip raises Warning, Activate and Punch in its first second.
    Wait(1.0f);
    EXPECT_EQ(spell->calls, (std::vector<std::string>{"OnWarning", "Activate", "OnEvent"}));

    auto byBehav = MakeCodedEnemy({-10, 0, 0}, true);
    auto behav = byBehav.enemy->gameObject().AddComponent<RecordingBehav>();
    SetField(*byBehav.enemy, "_enemyBehav", engine::Ptr<Gorvane::Unit::Characters::AEnemyBehav>(behav));
    SetField(*byBehav.controller, "_useAnimationEventAttack", true);
    byBehav.enemy->Init(nullptr);
    // This enemy has no ability and was not activated, so the event is sent by hand. Init was
    // recorded before it, which is why only the last call is compared.
    engine::AnimationEvent shot;
    shot.functionName = "OnShot";
    EXPECT_TRUE(engine::AnimationEvents::Send(byBehav.provider->gameObject(), shot));
    EXPECT_EQ(behav->calls.back(), "OnAnimationEvent");
}

TEST_F(EnemyTest, AnAbilityWithoutItsOwnResetIsSwitchedOffAndTheBossSlotsDoNothing) {
    auto coded = MakeCodedEnemy({10, 0, 0}, false);
    auto spell = GiveSpell(coded.enemy);
    coded.enemy->Init(nullptr);
    spell->calls.clear();
    coded.controller->HardDiactivate();
    // With no reset of its own, the ability gets a plain Diactivate as the fallback.
    EXPECT_EQ(spell->calls, (std::vector<std::string>{"Diactivate"}));
    EXPECT_FALSE(coded.controller->IsActivate());

    auto boss = MakeCodedEnemy({-10, 0, 0}, true);
    auto web = boss.enemy->gameObject().AddComponent<Gorvane::Unit::Characters::Spell::BossSpiderWeb>();
    SetField(*boss.enemy, "_spell", engine::Ptr<Gorvane::Unit::Characters::Spell::ASpell>(web));
    boss.enemy->Init(nullptr);
    boss.controller->Activate(hero);
    // Lets the attack clip play its events into the web ability before the enemy is killed;
    // neither part may log a problem.
    Wait(1.0f);
    boss.enemy->TakeDamage(1000);
    EXPECT_TRUE(boss.enemy->IsNeutralize());
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace enemy_test
