/*
 * Fires homing and physics bullets at the hero, at walls and into empty space, and checks how far
 * they fly, what they hit and how they end. Fire places and aims a bullet, and the flight begins
 * only with Shot, after which simulated time moves it. A bullet's end shows in two ways: OnScene
 * turns false, and its object is switched off, either by the pool that takes it back or by the
 * bullet itself when it has none. The waits follow from distance and speed, so the two have to
 * change together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/IBulletPool.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

using Gorvane::Unit::Characters::Bullet;
using Gorvane::Unit::Characters::IBulletPool;

// Takes bullets back and counts them.
class CountingPool final : public engine::Behaviour, public IBulletPool {
public:
    void ReturnToPool(const engine::Ptr<Bullet>& bullet) override {
        returned.push_back(bullet);
        bullet->gameObject().SetActive(false);
    }
    // Keeps one entry per return, so a bullet handed back twice for one shot would show up in the
    // size.
    std::vector<engine::Ptr<Bullet>> returned;
};

class BulletTest : public hero_test::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        InitHero();
        Step();
    }

    // Uses EXPECT and an early return because gtest's ASSERT macros cannot be used in a function
    // that returns a value. The caller has to check for an empty pointer.
    engine::Ptr<Bullet> Fire(const char* path, const engine::Vector3& at, const engine::Vector3& towards) {
        auto bullet = Spawn<Bullet>(path);
        EXPECT_TRUE(bullet) << path;
        if (!bullet) return bullet;
        bullet->transform().SetPosition(at);
        bullet->transform().SetForward(towards);
        return bullet;
    }
    engine::Ptr<engine::GameObject> Wall(const engine::Vector3& at, int layer) {
        auto wall = engine::GameObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform().SetPosition(at);
        // Thin along x, the direction the bullets fly in: the near face lies 0.5 before the given
        // position.
        wall->AddComponent<engine::BoxCollider>()->SetSize({1, 4, 10});
        return wall;
    }
    engine::Vector3 HeroAt() const { return hero->transform().position(); }
};

TEST_F(BulletTest, AHomingBulletCoversTenUnitsInAFifthOfASecondWhateverItsSpeedSays) {
    for (const float speed : {1.0f, 1000.0f}) {
        // The second round needs full health again, and a cleared log so that the hit message
        // found below belongs to this shot.
        hero->PlayerHealth()->Init(hero);
        _log.Clear();
        // Ten units from the middle of the hero's body, over a floor that stops enemy bullets.
        auto bullet = Fire("People/SwatBullet", HeroAt() + engine::Vector3{10, 1, 0}, {-1, 0, 0});
        ASSERT_TRUE(bullet);
        SetField(*bullet, "_speed", speed);
        const engine::Vector3 from = bullet->transform().position();
        bullet->Shot(hero);
        EXPECT_TRUE(bullet->OnScene());
        // Update is called by hand in the frame of the shot and must not move the bullet yet.
        bullet->Update();  // not in the frame it was fired
        EXPECT_EQ(bullet->transform().position(), from);
        Wait(0.15f);
        // Ten units in 0.2 s are 50 units a second, so 0.15 s makes 7.5, whether the speed field
        // holds 1 or 1000.
        EXPECT_NEAR(engine::Distance(bullet->transform().position(), from), 7.5f, 0.1f);
        EXPECT_FLOAT_EQ(Health(), 100);
        // 0.25 s in all, past the 0.2 s the flight takes.
        Wait(0.1f);
        EXPECT_FLOAT_EQ(Health(), 95) << speed;
        EXPECT_TRUE(_log.Contains("<color=green> Hit player </color>"));
        EXPECT_FALSE(bullet->OnScene());
        EXPECT_FALSE(bullet->gameObject().activeSelf());  // nobody pools it: it switches itself off
        // Time for a second hit to show, if the finished bullet could still cause one.
        Wait(0.5f);
        EXPECT_FLOAT_EQ(Health(), 95);
    }
}

TEST_F(BulletTest, APhysicsBulletFliesOnUntilALevelObstacleOrItsLifetimeEndsIt) {
    struct Case {
        int layer;
        bool stops;
    };
    for (const Case c : {Case{6, true}, Case{10, true}, Case{0, false}}) {
        // Ten units to the side of the hero and flying along x, so the bullet passes without
        // touching it and health stays at 100.
        const engine::Vector3 start = HeroAt() + engine::Vector3{0, 1, 10};
        auto wall = Wall(start + engine::Vector3{10, 0, 0}, c.layer);
        auto bullet = Fire("People/SwatPhysicsBullet", start, {1, 0, 0});
        ASSERT_TRUE(bullet);
        auto parent = engine::GameObject::Create("Gun");
        bullet->transform().SetParent(engine::Ptr<engine::Transform>(&parent->transform()));
        bullet->Shot(hero);
        EXPECT_FALSE(bullet->transform().parent());  // out into the world
        Wait(0.3f);                                  // 25 units a second: 7.5 units on
        EXPECT_TRUE(bullet->OnScene());
        EXPECT_NEAR(bullet->transform().position().x - start.x, 7.5f, 0.6f);
        // The wall spans 9.5 to 10.5 units from the start. After 0.3 s the bullet is at 7.5, still
        // short of it; after 0.6 s it would be at 15, so one still flying has gone through.
        Wait(0.3f);
        EXPECT_EQ(bullet->OnScene(), !c.stops) << c.layer;
        // A whole lifetime on top of the 0.6 s already flown, so the bullet that no wall stopped
        // has run out as well.
        Wait(bullet->LifeTime());
        EXPECT_FALSE(bullet->OnScene());
        EXPECT_FALSE(bullet->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(Health(), 100);
        // The next case puts its wall in the same place, so this one has to be gone first.
        engine::DestroyImmediate(wall.get());
        engine::DestroyImmediate(&bullet->gameObject());
    }
}

TEST_F(BulletTest, APooledBulletGoesBackToItsPoolOnceAndAnOrphanSwitchesItselfOff) {
    auto pool = engine::GameObject::Create("Pool")->AddComponent<CountingPool>();
    // The hero and a wall in the same place: two contacts in one step, one return.
    Wall(HeroAt() + engine::Vector3{0, 1, 0}, 6);
    Step();
    auto bullet = Fire("People/SwatBullet", HeroAt() + engine::Vector3{5, 1, 0}, {-1, 0, 0});
    bullet->Init(*pool);
    EXPECT_TRUE(bullet->HasPool());
    bullet->Shot(hero);
    Wait(0.3f);
    ASSERT_EQ(pool->returned.size(), 1u);
    EXPECT_TRUE(pool->returned[0] == bullet);
    EXPECT_FALSE(bullet->OnScene());

    // Fired again and out of time, it is back once more; with its pool gone it ends by itself.
    bullet->gameObject().SetActive(true);
    // Far from both hero and wall and without a target, so only the lifetime can end this flight.
    bullet->transform().SetPosition(HeroAt() + engine::Vector3{0, 1, 40});
    bullet->Shot(nullptr);
    Wait(bullet->LifeTime() + 0.1f);
    EXPECT_EQ(pool->returned.size(), 2u);
    bullet->gameObject().SetActive(true);
    bullet->Shot(nullptr);
    // The pool vanishes while the bullet is in flight, so the bullet has to notice at its end that
    // there is nothing to return to.
    engine::DestroyImmediate(&pool->gameObject());
    Wait(bullet->LifeTime() + 0.1f);
    EXPECT_FALSE(bullet->OnScene());
    EXPECT_FALSE(bullet->gameObject().activeSelf());
}

}  // namespace
