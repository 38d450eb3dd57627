/*
 * Sets charger, brawler and ice mage abilities against the hero and judges them by elapsed time,
 * the hero's health and the lists of objects they reuse. ChargeTest swaps in a behaviour that
 * attacks once and counts reports, while the enemies made through Engage keep the behaviour of
 * their template. Step and Wait move the game on, so each expected health value depends on all the
 * waits before it. One test runs seven enemies together for a minute to bound what they create,
 * and the last drives a DamageArea directly, with no enemy behind it.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/abilities/DamageArea.h"
#include "game/enemies/abilities/DamageOnTime.h"
#include "game/enemies/abilities/Escape.h"
#include "game/enemies/abilities/Fight.h"
#include "game/enemies/abilities/IceFx.h"
#include "game/enemies/abilities/IceStorm.h"
#include "game/enemies/abilities/IceStormSpell.h"
#include "game/enemies/abilities/PushesRun.h"
#include "game/enemies/abilities/Spiderweb.h"
#include "game/enemies/abilities/ToxicSpell.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/hero/PlayerHealth.h"
#include "game/services/Services.h"
#include "tests/game/enemies/abilities/AbilityFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::AEnemyBehav;
using Gorvane::Unit::Characters::Spell::DamageArea;
using Gorvane::Unit::Characters::Spell::DamageOnTime;
using Gorvane::Unit::Characters::Spell::Escape;
using FightSpell = Gorvane::Unit::Characters::Spell::Fight;
using Gorvane::Unit::Characters::Spell::IceStormSpell;
using Gorvane::Unit::Characters::Spell::PushesRun;
using Gorvane::Unit::Characters::Spell::Spiderweb;
using Gorvane::Unit::Characters::Spell::ToxicSpell;

// Fires the ability once when the fight begins and counts the attacks it reports back.
class CountingBehav : public AEnemyBehav {
public:
    void StartBehav(engine::Ptr<Gorvane::Unit::MainHero::PlayerHero>) override {
        // The attack goes through the controller, the same object that hands out the hero in
        // Update; without an enemy or a controller nothing is fired.
        if (m_enemy && m_enemy->BehaviourController()) m_enemy->BehaviourController()->Attack();
    }
    void OnCompletedAttack() override { ++reports; }
    // Faces the hero, as a real behaviour does: the charge goes where the enemy faces.
    void Update() override {
        // The hero is fetched anew each frame and may be null, in which case the enemy keeps its
        // present facing.
        const auto hero = m_enemy && m_enemy->BehaviourController() ? m_enemy->BehaviourController()->playerHero()
                                                                    : nullptr;
        if (hero) m_enemy->transform().LookAt(hero->transform().position());
    }
    int reports = 0;
};

// Shared steps for timing a charge. Charger must run first, since it fills behav, and
// UntilCharging comes before ChargeSeconds, which measures a charge already under way.
class ChargeTest : public AbilityTest {
protected:
    // A charger whose behaviour only starts its one charge and counts the reports.
    engine::Ptr<Enemy> Charger(const engine::Vector3& at) {
        auto wave = AddWave({{"Enemies/Charger", at}});
        const auto enemy = wave->Enemies()[0];
        behav = enemy->gameObject().AddComponent<CountingBehav>();
        // The field has to be replaced before StartZone and Fight: the charge is fired from
        // StartBehav, so a later swap would leave the first attack and its report to the
        // template's behaviour.
        SetField(*enemy, "_enemyBehav", engine::Ptr<AEnemyBehav>(behav));
        StartZone();
        Fight();
        return enemy;
    }
    // Steps until the charge starts; the seconds it took.
    float UntilCharging(const PushesRun& spell) {
        float waited = 0;
        // Gives up after about 5 seconds, so a charge that never starts yields a value near 5
        // instead of hanging the test. Each Step is counted as a sixtieth of a second.
        for (; waited < 5 && !spell.IsPushing(); waited += 1.0f / 60) Step();
        return waited;
    }
    // Returns 0 at once when no charge is running. The 10-second cap lies well above the three
    // seconds after which a charge is expected to stop itself, so an endless charge shows up as a
    // wrong number.
    float ChargeSeconds(const PushesRun& spell) {
        float charged = 0;
        for (; charged < 10 && spell.IsPushing(); charged += 1.0f / 60) Step();
        return charged;
    }
    // Set by Charger and kept here so that a test can read the reports even after the enemy's own
    // pointer to the behaviour is cleared.
    engine::Ptr<CountingBehav> behav;
};

TEST_F(ChargeTest, AChargeStopsAtTheWallItAimedAtAndHurtsTheHeroItRunsThrough) {
    // A wall on an obstacle layer behind the hero, across the charger's way.
    auto wall = engine::GameObject::Create("Wall");
    wall->SetLayer(6);
    wall->transform().SetPosition({2, 1, -4});
    // One unit thick and centred on z = -4, the wall has its near face at -4 + 0.5 = -3.5. It
    // spans x from -8 to 12, so a charger coming down from x = 2 can't pass beside it.
    wall->AddComponent<engine::BoxCollider>()->SetSize({20, 4, 1});
    const auto enemy = Charger({2, 0, 12});
    const auto spell = SpellOf<PushesRun>(enemy);
    ASSERT_TRUE(spell);
    EXPECT_NEAR(UntilCharging(*spell), 0.85f + 0.5f, 0.1f) << "aim, then the pause before the rush";
    EXPECT_NEAR(spell->EndPoint().z, -3.5f, 0.05f) << "the near face of the wall";
    EXPECT_FLOAT_EQ(spell->EndPoint().y, PushesRun::kAimHeight);
    // Some 15.5 units, from z = 12 to -3.5, in under half a second: the charge ended by arriving
    // and not by running out of time.
    EXPECT_LT(ChargeSeconds(*spell), 0.5f);
    // Arrival is allowed to fall short by the enemy's own scale. The distance is measured in three
    // dimensions and the end point lies at kAimHeight, so a height difference uses up part of that
    // allowance.
    EXPECT_LE(engine::Distance(enemy->transform().position(), spell->EndPoint()),
              enemy->transform().localScale().x + 0.01f);
    EXPECT_FLOAT_EQ(Health(), 85) << "one hit for the one pass through the hero";
    EXPECT_EQ(behav->reports, 1);
}

TEST_F(ChargeTest, AChargeThatCannotReachItsEndStopsAfterThreeSecondsAndIsReportedOnce) {
    const auto enemy = Charger({-14, 0, 12});
    const auto spell = SpellOf<PushesRun>(enemy);
    ASSERT_TRUE(spell);
    // Slowed while the charger is still aiming: at 4 units a second, three seconds cover only
    // about 12 units, so time runs out before the end point is reached.
    SetField(*spell, "_pushingSpeed", 4.0f);
    UntilCharging(*spell);
    ASSERT_TRUE(spell->IsPushing());
    EXPECT_TRUE(enemy->Animator()->GetBool("attack_bool"));
    EXPECT_NEAR(ChargeSeconds(*spell), 3, 0.05f);
    EXPECT_FALSE(enemy->Animator()->GetBool("attack_bool"));
    EXPECT_EQ(behav->reports, 1);
    // Stopping an ability that is not charging reports nothing, with or without a behaviour.
    spell->Diactivate();
    EXPECT_EQ(behav->reports, 1);
    // With its behaviour pointer cleared, the enemy has nobody to report to. The charge is
    // therefore started by hand, and breaking it off must cope with the null pointer and leave the
    // count at 1.
    SetField(*enemy, "_enemyBehav", engine::Ptr<AEnemyBehav>());
    spell->Activate();
    UntilCharging(*spell);
    spell->Diactivate();
    EXPECT_FALSE(spell->IsPushing());
    EXPECT_EQ(behav->reports, 1);
}

TEST_F(AbilityTest, ABrawlerRunsInPunchesWithinReachAndFightsARevivedHeroAgain) {
    const auto enemy = Engage("Enemies/Brawler", {2, 0, 23});
    const auto fight = SpellOf<FightSpell>(enemy);
    ASSERT_TRUE(fight && fight->IsActive());
    EXPECT_TRUE(enemy->BehaviourController()->Melee());
    const float start = engine::Distance(enemy->transform().position(), hero->transform().position());
    Wait(0.5f);
    const float after = engine::Distance(enemy->transform().position(), hero->transform().position());
    // The run is compared with speed times time, with a whole unit of slack for getting under way
    // and for turns in the path.
    EXPECT_NEAR(start - after, FightSpell::kRunSpeed * 0.5f, 1.0f);
    EXPECT_TRUE(enemy->Animator()->GetBool("run"));
    Wait(1);
    EXPECT_LE(engine::Distance(enemy->transform().position(), hero->transform().position()), FightSpell::kReach + 0.5f);
    EXPECT_TRUE(enemy->Animator()->GetBool("attack_bool"));
    EXPECT_FALSE(enemy->Animator()->GetBool("run"));

    // Read right before the punch, because the running clip may already have landed punches during
    // the waits above.
    const float before = Health();
    fight->OnEvent();
    EXPECT_FLOAT_EQ(Health(), before - 12);
    hero->TakeDamage(1000);
    ASSERT_TRUE(hero->IsDeath());
    fight->OnEvent();
    EXPECT_FALSE(fight->IsActive()) << "a punch on a dead hero ends the fight";
    // A fight that ended itself over a dead hero still answers the revive, unlike one that was
    // called off.
    Services::CallOnPlayerReborn();
    EXPECT_TRUE(fight->IsActive()) << "and the revive starts it again";
    // Called off by its owner, it stays off through a revive.
    fight->Diactivate();
    Services::CallOnPlayerReborn();
    EXPECT_FALSE(fight->IsActive());
}

TEST_F(AbilityTest, AnIceStrikeHurtsOnceBetweenItsFillAndItsClosingPartAndReusesAreaAndIce) {
    const auto enemy = Engage("Enemies/IceMage", {2, 0, 12});
    const auto spell = SpellOf<IceStormSpell>(enemy);
    ASSERT_TRUE(spell);
    // Up to 400 steps for the mage to throw its first area; the assertion below catches the case
    // where none came.
    for (int i = 0; i < 400 && !spell->CurrentArea(); ++i) Step();
    const auto area = spell->CurrentArea();
    ASSERT_TRUE(area);
    ExpectNear(area->transform().position(), HeroGround());
    EXPECT_FLOAT_EQ(area->transform().localScale().x, 3);
    // The checks at 0.9 and 1.1 seconds bracket the moment of harm, and the one at 1.9 shows that
    // standing in the ice costs 15 once and not per frame.
    Wait(0.9f);
    EXPECT_FLOAT_EQ(Health(), 100) << "no harm while the area fills";
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Health(), 85) << "the ice hurts the hero standing in it";
    Wait(0.8f);
    EXPECT_FLOAT_EQ(Health(), 85) << "once";

    // The next strike: the hero steps out and comes back in the closing part.
    const engine::Vector3 home = hero->transform().position();
    Wait(0.7f);  // the first strike is over: its area is free again
    EXPECT_FALSE(area->IsShow());
    for (int i = 0; i < 400 && !area->IsShow(); ++i) Step();
    ASSERT_TRUE(area->IsShow()) << "the free area is reused";
    EXPECT_EQ(spell->CurrentArea(), area);
    // The area stays where the hero stood when it was thrown. He is away for the first 2.1
    // seconds, past the harmful moment near 1 second, and back before the area is freed, which the
    // first strike showed to happen by 2.6.
    MoveHero({12, 0, 3});
    Wait(2.1f);
    MoveHero(home);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Health(), 85) << "the closing part does not hurt";
    EXPECT_EQ(spell->Areas().size(), 1u);
    EXPECT_EQ(spell->Effects().size(), 1u) << "the ice of the first strike came back";
}

// Over a minute of fighting, every kind keeps reusing what it throws: nothing is made any more once
// the first cycles have run.
TEST_F(AbilityTest, EveryKindKeepsItsThrowsBoundedOverAMinute) {
    auto wave = AddWave({{"Enemies/ToxicThrower", {-12, 0, 14}},
                         {"Enemies/ToxicMarker", {-6, 0, 16}},
                         {"Enemies/IceMage", {0, 0, 16}},
                         {"Enemies/WebSpider", {6, 0, 16}},
                         {"Enemies/SpiderBoss", {12, 0, 14}},
                         {"Enemies/RunnerSpider", {-14, 0, 0}},
                         {"Enemies/Charger", {14, 0, 0}}});
    StartZone();
    Fight();
    auto fightFor = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Wait(1);
            // Topped up every second, since a dead hero would end the fighting and the lists would
            // stop growing for the wrong reason.
            hero->PlayerHealth()->RecoveryHealth(100);
        }
    };
    const auto& enemies = wave->Enemies();
    ASSERT_EQ(enemies.size(), 7u);
    // Every reuse list an ability keeps, by kind.
    auto sizes = [&] {
        // The indices follow the order given to AddWave. Both spiders use Spiderweb, but the first
        // is checked for blobs and the boss for bombs; the charger, at index 6, has no list here
        // and counts only through LiveObjects.
        const auto web = SpellOf<Spiderweb>(enemies[3]);
        const auto boss = SpellOf<Spiderweb>(enemies[4]);
        return std::vector<std::size_t>{SpellOf<ToxicSpell>(enemies[0])->Areas().size(),
                                        SpellOf<DamageOnTime>(enemies[1])->Areas().size(),
                                        SpellOf<IceStormSpell>(enemies[2])->Areas().size(),
                                        SpellOf<IceStormSpell>(enemies[2])->Effects().size(),
                                        web->Indicators().size(),
                                        web->Blobs().size(),
                                        boss->Indicators().size(),
                                        boss->Bombs().size(),
                                        SpellOf<Escape>(enemies[5])->Missles().size()};
    };
    fightFor(20);
    ASSERT_FALSE(hero->IsDeath());
    const std::vector<std::size_t> warm = sizes();
    const std::size_t objects = LiveObjects();
    // An ability that never threw would pass the bound below with an empty list, so each list must
    // hold something by now.
    for (std::size_t i = 0; i < warm.size(); ++i) EXPECT_GE(warm[i], 1u) << i << ": it has thrown";
    fightFor(40);
    ASSERT_FALSE(hero->IsDeath());
    const std::vector<std::size_t> late = sizes();
    // One extra entry is tolerated for throws that happen to overlap for the first time after the
    // warm-up.
    for (std::size_t i = 0; i < warm.size(); ++i) EXPECT_LE(late[i], warm[i] + 1) << i;
    EXPECT_LE(LiveObjects(), objects + 16) << "a few late first uses at most, not a growth per throw";
}

}  // namespace
}  // namespace enemy_test

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Spell::AMissile;
using Gorvane::Unit::Characters::Spell::IceStorm;

TEST_F(AbilityTest, AnAreaServedByAnIceStormIsLiveTheMomentItIsThrownAt) {
    const auto missile = engine::Resources::Load<engine::GameObject>("Enemies/Abilities/IceStorm")
                             ->GetComponent<AMissile>();
    ASSERT_TRUE(missile);
    auto area = Spawn<DamageArea>("Enemies/Abilities/IceArea");
    ASSERT_TRUE(area);
    // Init comes before Show and already provides the missile, which is read back on the next
    // line. The 9 is the damage, seen below as 100 - 9 = 91, and the 2 becomes the storm's
    // HideTime.
    area->Init(missile, 9, 2);
    const auto storm = engine::PtrCast<IceStorm>(area->Missile());
    ASSERT_TRUE(storm);
    auto thrower = engine::GameObject::Create("Thrower");
    // Show needs just a transform to throw from, so a bare object stands in for the enemy.
    area->Show(HeroGround(), engine::Ptr<engine::Transform>(&thrower->transform()));
    EXPECT_FLOAT_EQ(storm->HideTime(), 2);
    EXPECT_EQ(storm->Area(), area);
    Wait(0.75f);
    EXPECT_FLOAT_EQ(Health(), 100) << "the marker is still fading in";
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Health(), 91) << "no flight: the fade's end is the landing";
    Wait(1);
    EXPECT_FLOAT_EQ(Health(), 91);
    EXPECT_FALSE(area->IsShow()) << "without a puddle it is free after its impact";
}

}  // namespace
}  // namespace enemy_test
