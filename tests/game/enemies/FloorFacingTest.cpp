// Kinds that walk by pushes along their forward, with the hero standing higher or lower than they
// do (a step, a ledge, the hero's own pivot): they turn only about the vertical and stay on the floor.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"
#include "tests/game/enemies/KindsFixture.h"

namespace enemy_test {
namespace {

struct Case {
    std::string path;
    float heroHeight;
    bool closesIn = true;  // a shooter keeps its distance
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.path << " hero at y " << c.heroHeight;
}

class FloorFacingTest : public KindsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FloorFacingTest, AWalkingEnemyStaysUprightOnTheFloorWhateverTheHerosHeight) {
    const engine::Vector3 heroAt(2, GetParam().heroHeight, 3);
    const auto enemy = Field(GetParam().path, {2, 0, 9});
    ASSERT_TRUE(enemy);
    float lowest = enemy->transform().position().y;
    float minUp = 1;
    // Four seconds of follows, strikes and back-offs with the hero held where it stands.
    for (int frame = 0; frame < 240; ++frame) {
        hero->PlayerHealth()->RecoveryHealth(100);
        PutHero(heroAt);
        Wait(1.0f / 60.0f);
        lowest = std::min(lowest, enemy->transform().position().y);
        minUp = std::min(minUp, enemy->transform().up().y);
    }
    const engine::Vector3 at = enemy->transform().position();
    EXPECT_GT(lowest, -0.2f) << "it sank into the floor";
    EXPECT_LT(at.y, 0.5f) << "it climbed off the floor";
    EXPECT_GT(minUp, 0.999f) << "it tipped over";
    if (GetParam().closesIn) {
        EXPECT_LT(at.z, 8.0f) << "it still came at the hero";
    }
}

// The hero straight above the pivot: no heading to take, and none is made of nothing.
TEST_F(KindsTest, AMeleeEnemyWithTheHeroStraightOverItKeepsItsHeading) {
    const auto enemy = Field("Enemies/Melee", {2, 0, 9});
    ASSERT_TRUE(enemy);
    for (int frame = 0; frame < 60; ++frame) {
        PutHero({2, 3, 9});
        Wait(1.0f / 60.0f);
    }
    const engine::Vector3 forward = enemy->transform().forward();
    EXPECT_FALSE(std::isnan(forward.x) || std::isnan(forward.y) || std::isnan(forward.z));
    EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
    EXPECT_GT(enemy->transform().position().y, -0.2f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FloorFacingTest,
                         ::testing::Values(Case{"Enemies/Melee", 1.5f}, Case{"Enemies/Melee", -1.5f},
                                           Case{"Enemies/UniqueReward", -1.5f}, Case{"Enemies/Charger", 1.5f},
                                           Case{"Enemies/Charger", -1.5f}, Case{"Enemies/Ranged", 1.5f, false},
                                           Case{"Enemies/Ranged", -1.5f, false}),
                         [](const ::testing::TestParamInfo<Case>& c) {
                             const std::string& p = c.param.path;
                             return p.substr(p.find('/') + 1) + (c.param.heroHeight > 0 ? "_HeroAbove" : "_HeroBelow");
                         });

}  // namespace
}  // namespace enemy_test
