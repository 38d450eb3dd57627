#include "engine/ui/Graphic.h"
#include "game/level/environment/Roof.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Level::Environment::Roof;

constexpr engine::Vector3 kRoofAt{10, 0, 10};

// A roof over part of the test room, an enemy under it and one outside, the hero walking in and out.
class RoofEnemyTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        roof = Spawn<Roof>("Environment/Roof");
        ASSERT_TRUE(roof);
        roof->transform().SetPosition(kRoofAt);
        under = MakeEnemy("Enemies/Melee", kRoofAt + engine::Vector3(2, 0, 0));
        outside = MakeEnemy("Enemies/Melee", {-10, 0, -10});
        ASSERT_TRUE(under && outside);
        // As their wave does: an enemy's body collider is on from its spawn.
        under->Spawn();
        outside->Spawn();
        Wait(0.5f);
    }
    void MoveHero(const engine::Vector3& to) {
        body->SetPosition(to);
        Step(2);
    }
    // The bar's back: 1 shown, 0 hidden.
    static float Bar(const engine::Ptr<Enemy>& enemy) {
        return Part<engine::Image>(*enemy, "HealthBar/Back")->alpha();
    }

    engine::Ptr<Roof> roof;
    engine::Ptr<Enemy> under, outside;
};

TEST_F(RoofEnemyTest, EnemiesUnderTheRoofShowTheirBarsOnlyWhileTheHeroIsInside) {
    ASSERT_EQ(roof->Enemies().size(), 1u);
    EXPECT_EQ(roof->Enemies()[0], under);
    EXPECT_FLOAT_EQ(Bar(under), 0.0f);
    const float elsewhere = Bar(outside);

    MoveHero(kRoofAt);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Bar(under), 1.0f);

    MoveHero({2, 0, 3});
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Bar(under), 0.0f);
    EXPECT_FLOAT_EQ(Bar(outside), elsewhere);  // never under this roof
}

TEST_F(RoofEnemyTest, AnEnemyWalkingOutGetsItsBarBackAndLeavesTheRoofsFades) {
    under->GetComponent<engine::Rigidbody>()->SetPosition({-5, 0, -5});
    Wait(0.3f);
    EXPECT_TRUE(roof->Enemies().empty());
    EXPECT_FLOAT_EQ(Bar(under), 1.0f);
    MoveHero(kRoofAt);
    MoveHero({2, 0, 3});
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Bar(under), 1.0f);
}

TEST_F(RoofEnemyTest, AnEnemyDestroyedUnderTheRoofIsSkipped) {
    engine::Destroy(engine::Ptr<engine::GameObject>(&under->gameObject()));
    Step();
    MoveHero(kRoofAt);
    Wait(0.5f);
    EXPECT_FALSE(Part<engine::Renderer>(*roof, "Mesh")->enabled());
    EXPECT_EQ(_log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace enemy_test
