/*
 * Checks how enemy behaviours react to the hero's position, contact, death and revival. The tests
 * place prefab waves or an enemy built in code, let simulated time pass with Wait and Step, then
 * read strike counts from a recording ability along with velocity, facing and animator flags.
 * Waves need StartZone and then Fight before they act. Many waits are chosen to end inside a given
 * phase of a cycle, so a changed duration shifts what the later checks see. Range triggers and the
 * contact window are called directly, without a collision.
 */
#include "game/enemies/behaviours/MeleeCombat.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/enemies/behaviours/AdvancedMeleeCombat.h"
#include "game/enemies/behaviours/ContactDamageWindow.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/enemies/behaviours/RangedEscapeTrigger.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::AdvancedMeleeCombat;
using Gorvane::Unit::Characters::ContactDamageWindow;
using Gorvane::Unit::Characters::MeleeCombat;
using Gorvane::Unit::Characters::RangedAttackTrigger;
using Gorvane::Unit::Characters::RangedEscapeTrigger;

// A body that hurts the hero on contact, as the spawner, hiding and crystal enemies do.
class ContactBody final : public engine::Behaviour {
public:
    explicit ContactBody(ContactDamageWindow::DeadHero rule) : window(*this, rule) {}
    ContactDamageWindow window;
};

engine::Ptr<MeleeCombat> Melee(const Enemy& enemy) {
    return enemy.GetComponent<MeleeCombat>();
}

// Leaves out the vertical part, so falling or settling on the floor does not count as movement: a
// velocity of (3, -9, 4) gives 5.
float Speed(const Enemy& enemy) {
    const engine::Vector3 v = enemy.GetComponent<engine::Rigidbody>()->velocity();
    return std::sqrt(v.x * v.x + v.z * v.z);
}

TEST_F(EnemyTest, RangeTriggersAnswerOnlyTheHeroAndOnlyOnceLinked) {
    auto behav = engine::GameObject::Create("Behav")->AddComponent<RecordingBehav>();
    auto attack = engine::GameObject::Create("Attack")->AddComponent<RangedAttackTrigger>();
    auto escape = engine::GameObject::Create("Escape")->AddComponent<RangedEscapeTrigger>();
    const engine::Ptr<engine::Collider> heroCollider = hero->GetComponent<engine::Collider>();
    const engine::Ptr<engine::Collider> crate =
        engine::GameObject::Create("Crate")->AddComponent<engine::BoxCollider>();
    // Both calls come before Init and must leave no trace; the list checked below would otherwise
    // hold more than the one StartFollow that linking the two triggers causes.
    attack->OnTriggerEnter(heroCollider);  // not linked yet
    escape->OnTriggerEnter(heroCollider);
    attack->Init(behav);
    escape->Init(behav);
    EXPECT_EQ(behav->calls, (std::vector<std::string>{"StartFollow"}));
    behav->calls.clear();
    // The crate goes first and must add nothing, so the four calls expected below come from the
    // hero alone: in and out of the attack range, then in and out of the escape range.
    for (const auto& other : {crate, heroCollider}) {
        attack->OnTriggerEnter(other);
        attack->OnTriggerExit(other);
        escape->OnTriggerEnter(other);
        escape->OnTriggerExit(other);
    }
    EXPECT_EQ(behav->calls, (std::vector<std::string>{"StopFollow", "StartFollow", "PlayerCatch true",
                                                      "PlayerCatch false"}));
}

TEST_F(EnemyTest, AMeleeEnemyStrikesOnceWhenTheHeroComesInRangeAndStandsUntilItLeaves) {
    // 2.2 from the hero: inside the attack sphere, outside the escape sphere.
    auto wave = AddWave({{"Enemies/Melee", {2, 0, 5.2f}}});
    const auto enemy = wave->Enemies()[0];
    auto spell = GiveSpell(enemy);
    StartZone();
    Fight();
    Wait(0.1f);
    EXPECT_EQ(spell->Count("Activate"), 1);
    // Taken once the strike is counted, this is the reference for standing still and, after the
    // hero moves away, for running more than one unit towards -z.
    const engine::Vector3 stand = enemy->transform().position();
    Wait(3);
    EXPECT_EQ(spell->Count("Activate"), 1) << "it stands while the hero stays";
    EXPECT_LT(engine::Distance(enemy->transform().position(), stand), 0.05f);
    EXPECT_FALSE(Melee(*enemy)->IsFighting());

    hero->transform().SetPosition({2, 0, -8});
    Wait(0.2f);
    EXPECT_EQ(spell->Count("Diactivate"), 1) << "the hero left the attack sphere";
    EXPECT_TRUE(Melee(*enemy)->IsFighting());
    Wait(1);
    EXPECT_LT(enemy->transform().position().z, stand.z - 1) << "it runs after the hero";
    EXPECT_EQ(spell->Count("Activate"), 2) << "and strikes when its follow ends";
}

TEST_F(EnemyTest, ABossThatMeetsTheHeroAgainDoesNotStackItsPushes) {
    auto wave = AddWave({{"Enemies/Boss", {2, 0, 23}}});
    const auto boss = wave->Enemies()[0];
    auto spell = GiveSpell(boss);
    StartZone();
    Fight();
    auto melee = Melee(*boss);
    // If the pushes of the three calls added up, the speed would reach 8 or 12 instead of 4.
    for (int i = 0; i < 3; ++i)
        melee->StopFollow();  // as if the hero came in range three times in a row
    float fastest = 0;
    // The speed is read before each step, so the first sample shows the push as the calls left it.
    // The lower bound of 3 below keeps a boss that never moved from passing.
    for (float t = 0; t < 0.9f; t += 1.0f / 60)
        fastest = std::max(fastest, Speed(*boss)), Step();
    EXPECT_LE(fastest, 4.01f) << "one push of 4 at a time";
    EXPECT_GT(fastest, 3.0f);
    // Together with the 0.9 s above this outlasts the follow of 1 s, so extra strikes from the
    // repeated calls would have been counted by now.
    Wait(0.3f);
    EXPECT_EQ(spell->Count("Activate"), 1) << "one strike when the follow ends";
}

TEST_F(EnemyTest, SideStepsAlternateAndNeverRepeatASide) {
    struct Case {
        float last;
        int draw;
        float next;
    };
    // Rows are last side, draw, expected side. From 0 a draw of 1 gives -40 and a draw of 0 gives
    // 40; from either side a 1 swings to the opposite one and a 0 returns to the middle.
    const Case cases[] = {{0, 1, -40}, {0, 0, 40}, {40, 1, -40}, {40, 0, 0}, {-40, 1, 40}, {-40, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MeleeCombat::NextSideStep(c.last, 40, c.draw), c.next) << c.last << " " << c.draw;
    float last = 0;
    for (int i = 0; i < 200; ++i) {
        // i * 7 + i / 3 has the parity of i % 3, so the draws repeat as 0, 1, 0. Starting from 0
        // that yields 40, -40, 0 and then the same again.
        const float next = MeleeCombat::NextSideStep(last, 40, (i * 7 + i / 3) % 2);
        // Zero may follow zero; only the same non-zero side twice in a row breaks the rule.
        EXPECT_FALSE(next != 0 && next == last) << i;
        last = next;
    }
}

TEST_F(EnemyTest, EverySecondStrikeOfASideSteppingEnemyTurnsItAside) {
    auto wave = AddWave({{"Enemies/Boss", {2, 0, 23}}});
    const auto boss = wave->Enemies()[0];
    auto melee = Melee(*boss);
    // Without speed the boss stays in place, so its direction to the hero is fixed and the angle
    // measured later comes from the side step.
    SetField(*melee, "_moveSpeed", 0.0f);
    StartZone();
    Fight();
    // Follow 1 s, strike, 1.2 s later the first (odd) turn of 0.15 s, then again.
    Wait(1 + 1.2f + 0.2f);
    // This is 2.4 s in, and the first turn, from about 2.2 to 2.35 s, is over.
    EXPECT_EQ(melee->StrikeCount(), 1);
    EXPECT_FALSE(melee->RotationSuspended());
    EXPECT_EQ(melee->LastSideStep(), 0);
    // The second follow starts near 2.35 s, its strike falls near 3.35 s and its turn runs from
    // about 4.55 to 4.7 s. The wait ends at 4.6 s, inside that turn, while rotation is still
    // suspended.
    Wait(1 + 1.2f);
    EXPECT_EQ(melee->StrikeCount(), 2);
    EXPECT_TRUE(melee->RotationSuspended()) << "the even strike turns it aside";
    // From 0 both draws lead to a side, so the size is certain while the sign is not.
    EXPECT_EQ(std::abs(melee->LastSideStep()), 40);
    Wait(0.2f);
    const float aside = boss->transform().eulerAngles().y;
    EXPECT_NEAR(std::abs(aside - 180), 40, 1e-2f) << "it faced the hero down -z, now 40 degrees off";
    // Ends near 5.3 s, before the third strike, due at about 5.7 s.
    Wait(0.5f);
    EXPECT_NEAR(boss->transform().eulerAngles().y, aside, 1e-3f) << "it keeps the side while it follows";
}

TEST_F(EnemyTest, TheHerosDeathStopsAMeleeEnemyAndTheReviveRestartsIt) {
    auto wave = AddWave({{"Enemies/Melee", {2, 0, 13}}});
    const auto enemy = wave->Enemies()[0];
    StartZone();
    Fight();
    Wait(0.1f);
    auto melee = Melee(*enemy);
    ASSERT_TRUE(melee->IsFighting());
    ::Services::CallOnPlayerDead();
    // No step runs between the call and these checks, so the stop, velocity included, has to take
    // effect inside the call itself.
    EXPECT_FALSE(melee->Started());
    EXPECT_FALSE(melee->IsFighting());
    EXPECT_EQ(Speed(*enemy), 0);
    const engine::Vector3 stopped = enemy->transform().position();
    Wait(1);
    EXPECT_LT(engine::Distance(enemy->transform().position(), stopped), 0.05f);
    ::Services::CallOnPlayerReborn();
    EXPECT_TRUE(melee->Started());
    EXPECT_TRUE(melee->IsFighting());
}

// Fixture for the wait, charge and strike cycle. The enemy is put together in code so that the
// phase lengths are known: at 0.5 s each a cycle takes 1.5 s, and the tests derive their waits
// from that. The members are empty until a test calls Build.
class AdvancedMeleeTest : public EnemyTest {
protected:
    // A charging enemy made in code: wait, charge and strike half a second each.
    void Build(bool reports) {
        coded = MakeCodedEnemy({2, 0, 13}, true);
        auto& go = coded.enemy->gameObject();
        auto rigidbody = go.AddComponent<engine::Rigidbody>();
        rigidbody->SetConstraints(engine::kFreezeRotation);
        go.AddComponent<engine::CapsuleCollider>();
        behav = go.AddComponent<AdvancedMeleeCombat>();
        SetField(*behav, "_rigidbody", rigidbody);
        SetField(*behav, "_moveSpeed", 2.0f);
        for (const char* field : {"_runDelay", "_runStateDuration", "_attackDelay"})
            SetField(*behav, field, 0.5f);
        // The link must be in place before Init, which sets the behaviour up too; Activate then
        // hands it the fight.
        SetField(*coded.enemy, "_enemyBehav", engine::Ptr<Gorvane::Unit::Characters::AEnemyBehav>(behav));
        spell = GiveSpell(coded.enemy);
        spell->reports = reports;
        coded.enemy->Init(nullptr);
        coded.controller->Activate(hero);
    }

    Coded coded;
    engine::Ptr<AdvancedMeleeCombat> behav;
    engine::Ptr<RecordingSpell> spell;
};

TEST_F(AdvancedMeleeTest, WithoutAReportTheCycleGoesOnByItself) {
    Build(false);
    // The middle of the charge, which runs from 0.5 to 1 s.
    Wait(0.75f);
    EXPECT_TRUE(behav->IsCharging());
    EXPECT_TRUE(coded.animator->GetBool("run"));
    // Brings the time to 1.6 s, just past the first cycle's end at 1.5 s. The later wait ends at
    // 3.1 s, just past the second.
    Wait(0.85f);
    EXPECT_EQ(spell->Count("Activate"), 1);
    EXPECT_TRUE(coded.animator->GetBool("idle")) << "the next wait";
    Wait(1.5f);
    EXPECT_EQ(spell->Count("Activate"), 2);
}

TEST_F(AdvancedMeleeTest, AReportingAbilityStartsTheNextCycle) {
    Build(true);
    Wait(1.6f);
    EXPECT_EQ(spell->Count("Activate"), 1);
    // At 3.6 s two whole cycles would have fitted, so a single strike shows that the cycle is
    // held.
    Wait(2);
    EXPECT_EQ(spell->Count("Activate"), 1) << "it waits for the report";
    EXPECT_FALSE(behav->IsCycling());
    behav->OnCompletedAttack();
    Wait(1.6f);
    EXPECT_EQ(spell->Count("Activate"), 2);
}

TEST_F(AdvancedMeleeTest, TheHerosDeathStopsTheCycleAndTheReviveRestartsIt) {
    Build(false);
    Wait(0.75f);
    ::Services::CallOnPlayerDead();
    EXPECT_FALSE(behav->IsCycling());
    EXPECT_FALSE(behav->IsCharging());
    Wait(3);
    EXPECT_EQ(spell->Count("Activate"), 0);
    ::Services::CallOnPlayerReborn();
    // Covers a full cycle from its opening wait, so a strike is due even though the hero's death
    // cut the last charge off halfway.
    Wait(1.6f);
    EXPECT_EQ(spell->Count("Activate"), 1);
}

TEST_F(EnemyTest, TheContactWindowHitsOnEntryThenOncePerWindowAndMarksEveryEntry) {
    auto contact = engine::GameObject::Create("Body")->AddComponent<ContactBody>(
        ContactDamageWindow::DeadHero::SkipAttempt);
    auto& window = contact->window;
    auto health = [&] { return hero->PlayerHealth()->HealthValue(); };
    ASSERT_FLOAT_EQ(health(), 100);
    // Damage 10 with a window of 1 s: hits at 0, 1 and 2 s take 100 down to 70. Leaving at 2.5 s
    // prevents the one due at 3 s.
    window.OnEnter(hero, 10, 1);
    Wait(2.5f);
    window.OnLeave();
    Wait(2);
    EXPECT_FLOAT_EQ(health(), 70) << "enter, stay two and a half windows, leave: three hits";

    window.OnEnter(hero, 10, 1);
    Wait(0.3f);
    window.OnLeave();
    Wait(0.2f);
    window.OnEnter(hero, 10, 1);  // while the window is closed
    EXPECT_FLOAT_EQ(health(), 60);
    // The window has already run for 0.5 s, so this carries it past its end at 1 s.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(health(), 50) << "marked while closed, hit as the window opens";
    window.Stop();
    Wait(2);
    EXPECT_FLOAT_EQ(health(), 50);
}

TEST_F(EnemyTest, TheContactWindowsRulesForADeadHero) {
    hero->TakeDamage(1000);
    ASSERT_TRUE(hero->IsDeath());
    struct Case {
        ContactDamageWindow::DeadHero rule;
        bool closed;
    };
    const Case cases[] = {{ContactDamageWindow::DeadHero::SkipAttempt, false},
                          {ContactDamageWindow::DeadHero::SkipDamage, false},
                          {ContactDamageWindow::DeadHero::Ignore, true}};
    for (const Case& c : cases) {
        auto contact = engine::GameObject::Create("Body")->AddComponent<ContactBody>(c.rule);
        contact->window.OnEnter(hero, 10, 1);
        // Of the three rules only Ignore closes the window on a dead hero; the entry itself is
        // marked as caught under all of them.
        EXPECT_EQ(contact->window.IgnorePlayer(), c.closed) << static_cast<int>(c.rule);
        EXPECT_TRUE(contact->window.PlayerCaught());
    }
}

}  // namespace
}  // namespace enemy_test
