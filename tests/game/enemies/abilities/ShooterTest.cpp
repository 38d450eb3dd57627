/*
 * Fires a shooter's bullets by calling OnEvent directly and follows them from the muzzle to a hit
 * and back into the pool. The animation clip is switched off first, because its own events would
 * fire extra shots and spoil the counts. A bullet is in flight while OnScene is true; once it ends
 * it is inactive and, if the shooter still exists, parented to the muzzle again.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/abilities/Shooter.h"
#include "tests/game/enemies/abilities/AbilityFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Bullet;
using Gorvane::Unit::Characters::Spell::Shooter;

class ShooterTest : public AbilityTest {
protected:
    // A shooter fighting the hero whose shots are fired by hand only: its clip is stopped.
    engine::Ptr<Shooter> Gunner(const engine::Vector3& at) {
        // Kept in the fixture because Muzzle looks the transform up through it.
        enemy = Engage("Enemies/Shooter", at);
        const auto shooter = SpellOf<Shooter>(enemy);
        if (shooter) enemy->Animator()->SetEnabled(false);
        Wait(1);  // whatever the clip fired is over
        return shooter;
    }
    static int InFlight(const Shooter& shooter) {
        int n = 0;
        for (const auto& b : shooter.BulletsPool())
            n += b->OnScene();
        return n;
    }
    // Valid only while the enemy exists, so it must not be called once a test has destroyed the
    // shooter.
    engine::Transform& Muzzle() const { return *enemy->transform().Find("Spell/Muzzle"); }
    engine::Ptr<Enemy> enemy;
};

TEST_F(ShooterTest, APunchFiresOnlyWhileArmedAndEachBulletComesBackUnderTheMuzzleForTheNextShot) {
    const auto shooter = Gunner({2, 0, 12});
    ASSERT_TRUE(shooter && shooter->IsActive()) << "the fight arms it";
    ASSERT_EQ(InFlight(*shooter), 0);
    // The clip may have fired before it was stopped, so the pool's size is taken as found and not
    // assumed to be zero.
    const std::size_t made = shooter->BulletsPool().size();

    shooter->Diactivate();
    shooter->OnEvent();
    EXPECT_EQ(InFlight(*shooter), 0) << "unarmed, a punch fires nothing";
    EXPECT_EQ(shooter->BulletsPool().size(), made);

    shooter->Activate();
    shooter->OnEvent();
    ASSERT_EQ(InFlight(*shooter), 1);
    const auto bullet = shooter->BulletsPool().back();
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bullet->Damage(), 6);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Health(), 94);
    EXPECT_FALSE(bullet->OnScene());
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    EXPECT_EQ(bullet->transform().parent().get(), &Muzzle());
    ExpectNear(bullet->transform().localPosition(), engine::Vec3::zero);

    // Back in the pool, the same bullet makes the next shot; two at once need a second one.
    const std::size_t pooled = shooter->BulletsPool().size();
    shooter->OnEvent();
    EXPECT_EQ(shooter->BulletsPool().size(), pooled);
    EXPECT_TRUE(bullet->OnScene());
    shooter->OnEvent();
    // A pool that already held two or more bullets serves both shots without growing; one that
    // held a single bullet has to make a second, hence the larger of the two numbers.
    EXPECT_EQ(shooter->BulletsPool().size(), std::max<std::size_t>(pooled, 2));
    EXPECT_EQ(InFlight(*shooter), 2);
    Wait(0.5f);
    // Two bullets at 6 each: 94 - 12 = 82.
    EXPECT_FLOAT_EQ(Health(), 82);
    EXPECT_EQ(InFlight(*shooter), 0);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(ShooterTest, APhysicsBulletLeavesTheMuzzleAndAWallSendsItBackUnlessItsShooterIsGone) {
    // The shooter's bullets fly straight, and a wall stands between it and the hero.
    auto wall = engine::GameObject::Create("Wall");
    wall->SetLayer(10);
    wall->transform().SetPosition({2, 1, 8});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 4, 1});
    // Engage would begin the fight before the test could reach the enemy, so its steps are done by
    // hand here and the bullet template is replaced in between.
    auto wave = AddWave({{"Enemies/Shooter", {2, 0, 16}}});
    enemy = wave->Enemies()[0];
    const auto shooter = SpellOf<Shooter>(enemy);
    ASSERT_TRUE(shooter);
    SetField(*shooter, "_bullet",
             engine::Resources::Load<engine::GameObject>("People/SwatPhysicsBullet")->GetComponent<Bullet>());
    StartZone();
    Fight();
    enemy->Animator()->SetEnabled(false);
    Wait(1);
    // These bullets fly straight, so the shooter is turned to the hero to put the wall, at z = 8,
    // in their way.
    enemy->transform().LookAt(hero->transform().position());
    shooter->OnEvent();
    ASSERT_EQ(InFlight(*shooter), 1);
    const auto bullet = shooter->BulletsPool().back();
    EXPECT_FALSE(bullet->transform().parent()) << "out into the world";
    Wait(0.6f);
    EXPECT_FALSE(bullet->OnScene()) << "the wall ends it";
    EXPECT_EQ(bullet->transform().parent().get(), &Muzzle());
    EXPECT_FLOAT_EQ(Health(), 100);

    // Fired again, its shooter destroyed in flight: the bullet ends by itself.
    shooter->OnEvent();
    ASSERT_TRUE(bullet->OnScene());
    // The bullet has no parent while it flies, so destroying the shooter does not take it along.
    // It must then end and switch itself off with no muzzle to return to.
    engine::Destroy(&enemy->gameObject());
    Wait(0.6f);
    ASSERT_TRUE(bullet);
    EXPECT_FALSE(bullet->OnScene());
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace enemy_test
