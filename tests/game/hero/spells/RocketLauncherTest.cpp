/*
 * Checks a launcher that fires its right and then its left rocket at the farthest living enemy and
 * waits for both blasts before the cooldown begins. Rockets are reused: each belongs to a slot on
 * the hero's body, whose mesh shows while loaded, and has a flying model that shows while aloft.
 * The fixture listens on the rocket part's hub and stamps each announced attack with its own
 * clock. Tests start the fight through the spell list or the hero, run time in fixed steps, then
 * compare attacks, aim points, enemy health and the state of the slots. Time must pass through
 * Run, since a bare Step would leave the clock behind.
 */
#include "game/hero/spells/RocketLauncher.h"

#include <memory>

#include "engine/core/Objects.h"
#include "engine/physics/SphereCollider.h"
#include "game/hero/spells/RocketDamageArea.h"
#include "game/hero/spells/RocketMissle.h"
#include "game/hero/spells/RocketMissleLauncher.h"
#include "game/hero/spells/RocketTypes.h"
#include "tests/game/hero/spells/SpellWaveFixture.h"

namespace spells_test {
namespace {

using MainHero::RocketAttack;
using MainHero::RocketLauncher;
using MainHero::RocketMissle;

class RocketLauncherTest : public SpellWaveTest {
protected:
    // The constructor runs before SetUp, so the choice of spell is already made when the base
    // SetUp is called.
    RocketLauncherTest() { Equip({EnemyType::Rocket}); }
    void SetUp() override {
        SpellWaveTest::SetUp();
        rockets = SpellOf<RocketLauncher>();
        ASSERT_TRUE(rockets);
        hub = PartHub("Rocket_torso");
        ASSERT_TRUE(hub);
        hub->AddListener<RocketAttack>(token, [this](const RocketAttack& a) {
            attacks.push_back(a);
            // The event arrives inside Step, before the clock moves on, so an attack carries the
            // time at which its step began.
            attackTimes.push_back(clock);
        });
    }
    void Run(float seconds) {
        // Time passes in whole steps, rounded up. The small margin keeps float error in the sum
        // from adding one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += kDt) {
            Step(1, kDt);
            clock += kDt;
        }
    }

    engine::Ptr<RocketLauncher> rockets;
    engine::Ptr<Quarn::Events::LESAggregator> hub;
    std::shared_ptr<int> token = std::make_shared<int>();
    std::vector<RocketAttack> attacks;
    std::vector<float> attackTimes;
    float clock = 0;
};

TEST_F(RocketLauncherTest, TheRocketPartsSlotsAreLoadedOnTheBodyBeforeAnyWave) {
    ASSERT_EQ(rockets->Launchers().size(), 2u) << "right and left";
    // Index 0 is the right slot and index 1 the left. The other tests rely on this order when they
    // take Missles()[0] as the first to fly.
    EXPECT_EQ(rockets->Launchers()[0]->SideType(), MainHero::LauncherSideType::Right);
    EXPECT_EQ(rockets->Launchers()[1]->SideType(), MainHero::LauncherSideType::Left);
    ASSERT_EQ(rockets->Missles().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(rockets->Launchers()[i]->MeshRenderer()->enabled()) << "the loaded rocket shows in its slot";
        EXPECT_FALSE(rockets->Missles()[i]->Model()->activeSelf()) << "the flying model hides while loaded";
        EXPECT_EQ(rockets->Missles()[i]->transform().parent(), engine::Ptr<engine::Transform>(&rockets->Launchers()[i]->transform()));
    }
}

TEST_F(RocketLauncherTest, RightThenLeftADelayApartAtTheFarthestEnemyAndTheNextVolleyACooldownAfterTheLastBlast) {
    // Two enemies equally far: the later one in the list is the target; a nearer one is left alone.
    const auto near = Target({3, 0, 0});
    const auto first = Target({0, 0, 9});
    const auto later = Target({9, 0, 0});
    // A second collider on the target: one blast still hurts it once.
    later->gameObject().AddComponent<engine::SphereCollider>();
    // At 20 units this one is farther than all the others, so it would be the target if the
    // neutralised were not passed over.
    const auto fallen = Target({-20, 0, 0});
    fallen->Neutralize();
    Spells()->SetEnemiesPool(MakeWave({near, first, later, fallen}));

    Run(rockets->StartDelay() + 0.01f);
    ASSERT_EQ(attacks, (std::vector<RocketAttack>{RocketAttack::RightAttack}));
    EXPECT_EQ(rockets->LastTarget(), later);
    Run(rockets->DelayBetweenRockets());
    ASSERT_EQ(attacks, (std::vector<RocketAttack>{RocketAttack::RightAttack, RocketAttack::LeftAttack}));
    EXPECT_NEAR(attackTimes[1] - attackTimes[0], rockets->DelayBetweenRockets(), 2 * kDt);
    EXPECT_EQ(rockets->LastTarget(), later);
    for (const auto& rocket : rockets->Missles())
        EXPECT_TRUE(rocket->Model()->activeSelf()) << "in flight";

    // Both land on the target: each blast hurts it once.
    float lastBlast = -1;
    // Runs one step at a time to catch the moment of the second blast, and gives up after 3 s with
    // lastBlast still negative.
    for (float t = 0; t < 3 && lastBlast < 0; t += kDt) {
        Run(kDt);
        if (Hp(later) <= 1000 - 2 * rockets->Damage() + 0.01f) lastBlast = clock;
    }
    ASSERT_GT(lastBlast, 0) << "the second rocket never hit";
    EXPECT_FLOAT_EQ(Hp(later), 1000 - 2 * rockets->Damage());
    EXPECT_FLOAT_EQ(Hp(near), 1000);
    EXPECT_FLOAT_EQ(Hp(first), 1000);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(rockets->Launchers()[i]->MeshRenderer()->enabled()) << "reloaded";

    Run(rockets->Cooldown() + 0.1f);
    ASSERT_EQ(attacks.size(), 3u);
    // The blast is stamped after its step and the attack before its own, and the blast itself is
    // seen only to the nearest step, hence a tolerance of three steps.
    EXPECT_NEAR(attackTimes[2] - lastBlast, rockets->Cooldown(), 3 * kDt);
    EXPECT_EQ(engine::FindObjectsOfType<RocketMissle>().size(), 2u) << "the same two rockets fly again";
}

TEST_F(RocketLauncherTest, ARocketWithoutTargetLandsUnderItsLaunchAndOneWhoseTargetFellKeepsItsLastAim) {
    const auto target = Target({0, 0, 10});
    const auto wave = MakeWave({target});
    Spells()->SetEnemiesPool(wave);
    Run(rockets->StartDelay() + 0.01f);
    const auto& first = rockets->Missles()[0];
    Run(0.15f);
    const engine::Vector3 last = target->transform().position();
    target->Neutralize();
    // Moved 5 units aside after it was neutralised: a rocket still following it would show a
    // changed aim point in the next check.
    target->transform().SetPosition(last + engine::Vector3{5, 0, 0});  // its fall, far off
    Run(0.1f);
    EXPECT_EQ(first->AimPoint(), last) << "the fallen target is not followed";

    // The second rocket leaves with no one left to aim at.
    const auto& second = rockets->Missles()[1];
    // Read before the launch is confirmed, as the landing point is to be compared with where the
    // rocket set out and not with where it has flown.
    const engine::Vector3 start = second->transform().position();
    Run(0.1f);
    ASSERT_TRUE(second->Model()->activeSelf()) << "launched";
    Run(rockets->RocketFlyDuration());
    EXPECT_TRUE(second->Exploded());
    EXPECT_NEAR(second->AimPoint().x, start.x, 0.5f);
    EXPECT_NEAR(second->AimPoint().z, start.z, 0.5f);
    EXPECT_FLOAT_EQ(second->AimPoint().y, 0);
    // The hero must stand more than one unit from the origin for this to tell a landing under the
    // launch from an aim left at zero.
    EXPECT_GT(glm::length(second->AimPoint()), 1) << "not the world's origin";
}

TEST_F(RocketLauncherTest, TheHerosDeathKeepsTheSlotsAndTheSecondLifeFiresTheSameRockets) {
    // A million health keeps the target alive through every volley, so both lives have something
    // to fire at.
    const auto target = Target({0, 0, 10}, 1e6f);
    hero->ToStartAttack(MakeWave({target}));
    Run(rockets->StartDelay() + 0.5f);
    ASSERT_EQ(attacks.size(), 2u);

    hero->TakeDamage(1e6f);
    ASSERT_TRUE(hero->IsDeath());
    EXPECT_FALSE(rockets->IsActive());
    ASSERT_EQ(rockets->Launchers().size(), 2u) << "the slots stay known";
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(rockets->Launchers()[i]->gameObject().activeSelf());
        EXPECT_TRUE(rockets->Launchers()[i]->MeshRenderer()->enabled()) << "loaded again";
        EXPECT_FALSE(rockets->Missles()[i]->Model()->activeSelf());
    }
    // Longer than the waits that brought the first two attacks, so a volley still running would
    // show up in the count.
    Run(3);
    EXPECT_EQ(attacks.size(), 2u) << "nothing flies while the hero is dead";

    manager->RebornPlayer();
    Run(rockets->StartDelay() + 0.5f);
    EXPECT_EQ(attacks.size(), 4u) << "the second life fires its rockets";
    // The counts are for the whole scene: a rebirth that built new rockets or damage areas beside
    // the old ones would give more than two.
    EXPECT_EQ(engine::FindObjectsOfType<RocketMissle>().size(), 2u);
    EXPECT_EQ(engine::FindObjectsOfType<MainHero::RocketDamageArea>().size(), 2u);
}

TEST_F(RocketLauncherTest, ADeactivationPutsTheFlyingRocketsBackAndAStrayBlastIsNotCounted) {
    const auto target = Target({0, 0, 10}, 1e6f);
    Spells()->SetEnemiesPool(MakeWave({target}));
    Run(rockets->StartDelay() + 0.01f);
    // The right rocket has just left and the left one is still loaded. Both must be in their slots
    // as soon as the call returns, with no step in between.
    Spells()->Diactivate();
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& rocket = rockets->Missles()[i];
        EXPECT_EQ(rocket->transform().parent(), engine::Ptr<engine::Transform>(&rockets->Launchers()[i]->transform()));
        EXPECT_FALSE(rocket->Model()->activeSelf());
    }
    const float hp = Hp(target);
    Run(3);
    EXPECT_FLOAT_EQ(Hp(target), hp) << "no rocket landed after the stop";
    rockets->OnMissleExplosion(rockets->Missles()[0]);  // late, from no volley
    Spells()->SetEnemiesPool(MakeWave({target}));
    Run(rockets->StartDelay() + rockets->DelayBetweenRockets() + rockets->RocketFlyDuration() + 0.2f);
    EXPECT_FLOAT_EQ(Hp(target), hp - 2 * rockets->Damage());
    // Had the stray blast been counted, the volley would have ended one landing early and the next
    // begun sooner, so that its second rocket too would fall within this wait and make five
    // attacks.
    Run(rockets->Cooldown() + 0.1f);
    // One launch before the stop, two in the new volley, and the next volley's first.
    EXPECT_EQ(attacks.size(), 4u) << "the volley ended when both of its own rockets had landed";
}

}  // namespace
}  // namespace spells_test
