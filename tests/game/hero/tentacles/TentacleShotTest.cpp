/*
 * Fires single shots from the hero's tentacles and follows them through riding on the tentacle,
 * launch, flight and return to the manager. Fire aims a tentacle, makes it spawn and then finds
 * the shot in the manager's pool by its target, so a test holds the same object the game moves.
 * The tests build on one timeline: a shot still rides 0.1 s after its order, is launched by 0.25 s
 * and is back by 1.75 s if it hits nothing.
 */
#include "game/hero/tentacles/TentaclesBullet.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/enemies/EnemyHealth.h"
#include "game/hero/tentacles/AimTentacle.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::MainHero::Tentacle::Tentacle;
using Gorvane::Unit::MainHero::Tentacle::TentaclesBullet;
using Gorvane::Unit::MainHero::Tentacle::TentaclesManager;

class TentacleShotTest : public EnemyTest {
protected:
    // The reuse test fires from tentacle 1, so one tentacle would not be enough.
    void BeforeHero() override { engine::PlayerPrefs::SetInt(TentaclesManager::kTentaclesCountKey, 2); }

    TentaclesManager& Manager() const { return *hero->TentaclesManager(); }
    Tentacle& At(std::size_t i) const { return *Manager().ActiveTentacles().at(i); }

    // An enemy standing still where the shots fly, set up as its wave would.
    engine::Ptr<Enemy> StandingEnemy(const engine::Vector3& at) {
        auto enemy = MakeEnemy("Enemies/Melee", at);
        enemy->Init();
        enemy->Spawn();
        return enemy;
    }
    engine::Ptr<engine::Transform> Point(const engine::Vector3& at) const {
        auto go = engine::GameObject::Create("Point");
        go->transform().SetPosition(at);
        return engine::Ptr<engine::Transform>(&go->transform());
    }
    // One shot from tentacle `i`, aimed at `target`.
    engine::Ptr<TentaclesBullet> Fire(std::size_t i, const engine::Ptr<engine::Transform>& target) {
        At(i).Aim()->SetTargte(target, 5, false);
        At(i).SpawnBullet();
        // The pool also keeps shots that have come back, so a match must be on the scene as well
        // as aimed at this transform. Give each shot in flight a target of its own, or the search
        // may return the wrong one. A null result means that no shot was spawned for the target.
        for (const auto& shot : Manager().BulletsPool())
            if (shot->OnScene() && shot->Target() == target) return shot;
        return nullptr;
    }
    static float Health(const Enemy& enemy) { return enemy.EnemyHealth()->HealthValue(); }
    static engine::Vector3 LookScale(const TentaclesBullet& shot) { return shot.transform().Find("View")->localScale(); }
};

TEST_F(TentacleShotTest, AShotThatHitsNothingComesBackAtScaleZero17SecondsAfterItsOrder) {
    const auto far = Point(hero->transform().position() + engine::Vector3(0, 30, 0));
    const auto shot = Fire(0, far);
    ASSERT_TRUE(shot);
    EXPECT_EQ(LookScale(*shot), engine::Vector3(0, 0, 0)) << "it grows only once launched";
    Wait(0.1f);
    EXPECT_EQ(shot->transform().parent(), At(0).BulletSpawnPoint()) << "riding on the tentacle";
    EXPECT_EQ(shot->transform().localPosition(), engine::Vector3(0, 0, 0));
    Wait(0.15f);
    EXPECT_EQ(shot->transform().parent(), nullptr) << "launched";
    EXPECT_GT(glm::length(shot->GetComponent<engine::Rigidbody>()->velocity()), 60.0f);
    EXPECT_EQ(LookScale(*shot), engine::Vector3(0, 0, 0)) << "its look grows a little after the launch";
    Wait(0.1f);
    EXPECT_EQ(LookScale(*shot), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(shot->IsIgnored()) << "its trail is on";
    // The waits add up to 1.65 s here and 1.75 s after the next one, which brackets the return at
    // 1.7 s.
    Wait(1.3f);
    EXPECT_TRUE(shot->OnScene()) << "1.65 s after the order";
    Wait(0.1f);
    EXPECT_FALSE(shot->OnScene()) << "1.75 s after the order";
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(LookScale(*shot), engine::Vector3(0, 0, 0));
    // The shot's parent has gone from the spawn point to none and now to the manager, so a waiting
    // shot no longer moves with a tentacle.
    EXPECT_EQ(shot->transform().parent(), engine::Ptr<engine::Transform>(&Manager().transform()));
}

TEST_F(TentacleShotTest, AShotTouchedWhileRidingHitsAndGoesBackAtOnce) {
    Step(2);
    const engine::Vector3 spawn = At(0).BulletSpawnPoint()->position();
    // Standing one unit below the spawn point puts the enemy's body around the shot from the
    // start.
    const auto enemy = StandingEnemy(spawn - engine::Vector3(0, 1, 0));
    const float before = Health(*enemy);
    // A value set on the tentacle itself shows that the shot deals its tentacle's damage.
    SetField(At(0), "_damageValue", 7.0f);
    const auto shot = Fire(0, Point(spawn + engine::Vector3(0, 0, 20)));
    ASSERT_TRUE(shot);
    // A shot still rides at 0.1 s and its aim is 20 units away, so the hit must happen before the
    // launch.
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Health(*enemy), before - 7);
    EXPECT_FALSE(shot->OnScene());
    EXPECT_FALSE(shot->gameObject().activeSelf());
}

TEST_F(TentacleShotTest, AReusedShotFliesAtItsNewAimAndPassesADyingEnemy) {
    const engine::Vector3 at = hero->transform().position();
    const auto first = Point(at + engine::Vector3(0, 40, 0));
    const auto shot = Fire(0, first);
    // 1.8 s is past the 1.7 s return, so the shot is free again when the second order comes.
    Wait(1.8f);
    ASSERT_FALSE(shot->OnScene());

    // A dying enemy stands right between the second tentacle and the living one it aims at.
    const auto living = StandingEnemy(at + engine::Vector3(0, 0, 14));
    const auto dying = StandingEnemy(at + engine::Vector3(5, 0, 5));
    dying->Neutralize();
    // Still in the way, as a body that has not gone yet is.
    dying->gameObject().SetActive(true);
    dying->MainCollider()->SetEnabled(true);
    const float before = Health(*living);
    const auto again = Fire(1, engine::Ptr<engine::Transform>(&living->transform()));
    EXPECT_EQ(again, shot) << "the pool hands the same shot out again";
    EXPECT_EQ(again->Target(), engine::Ptr<engine::Transform>(&living->transform())) << "with its new aim";
    Step(10);
    const engine::Vector3 from = again->transform().position();
    const engine::Vector3 to = living->transform().position();
    // The midpoint is worked out from where the shot is now, because its start depends on the pose
    // of tentacle 1. Height stays 0 so that the body stands on the ground: x from 1 to 0 would put
    // it at x 0.5.
    dying->transform().SetPosition({(from.x + to.x) / 2, 0, (from.z + to.z) / 2});
    Wait(0.6f);
    // Checks for a loss and not an amount, since this test does not set the damage.
    EXPECT_LT(Health(*living), before) << "through the dying one to the living one";
    EXPECT_FALSE(again->OnScene());
}

TEST_F(TentacleShotTest, AShotFliesAtTheEnemyTheRaisedAimRidesAbove) {
    const engine::Vector3 at = hero->transform().position();
    const auto enemy = StandingEnemy(at + engine::Vector3(6, 0, 6));
    At(0).AttackEnemy(engine::Ptr<engine::Transform>(&enemy->transform()));
    // The aim object itself is raised above the enemy, so the shot must be given the enemy's
    // transform and not the aim's, or it would fly over its head.
    EXPECT_EQ(At(0).Aim()->ShotTarget(), engine::Ptr<engine::Transform>(&enemy->transform()));
    const float before = Health(*enemy);
    At(0).Shot();
    // Shot gives an order and the bullet leaves after a wind-up, so the wait has to cover both the
    // wind-up and the flight.
    Wait(1.0f);
    EXPECT_LT(Health(*enemy), before);
}

}  // namespace
}  // namespace enemy_test
