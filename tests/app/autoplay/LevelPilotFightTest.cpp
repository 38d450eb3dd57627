// The level bot in a fight with real enemies from their templates: whom it goes for, and what it does
// when that enemy is gone under it.
#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/Finger.h"
#include "app/autoplay/LevelPilot.h"
#include "game/hero/PlayerHealth.h"
#include "tests/app/autoplay/HudStick.h"
#include "tests/game/enemies/KindsFixture.h"

namespace gorvane::autoplay::testing {
namespace {

using Gorvane::Unit::Characters::Enemy;

class LevelPilotFightTest : public enemy_test::KindsTest {
protected:
    void BeforeHero() override {
        stick = HudStick::Make();
        joystick = stick.joystick;
    }
    // One wave of the given enemies in the manager's only room, the fight started.
    std::vector<engine::Ptr<Enemy>> Start(const std::vector<Placement>& placements) {
        auto wave = AddWave(placements);
        SetField(*manager, "_zones", std::vector<engine::Ptr<Gorvane::Level::LevelZone>>{zone});
        StartZone();
        Fight();
        EXPECT_TRUE(zone->FightStarted());
        pilot.Begin(manager);
        return wave->Enemies();
    }
    void Drive() {
        pilot.Steer(finger);
        Step();
    }
    float Away(const engine::Ptr<Enemy>& enemy) const {
        const engine::Vector3 d = enemy->transform().position() - hero->transform().position();
        return std::hypot(d.x, d.z);
    }
    engine::Ptr<Enemy> Nearest(const std::vector<engine::Ptr<Enemy>>& enemies) const {
        engine::Ptr<Enemy> best;
        for (const auto& e : enemies)
            if (e && !e->IsNeutralize() && (!best || Away(e) < Away(best))) best = e;
        return best;
    }

    HudStick stick;
    LevelPilot pilot{3};
    Finger finger;
};

struct SourceCase {
    const char* what;
    std::vector<std::pair<std::string, engine::Vector3>> enemies;
    float share;
    bool spawnerFirst;
};

class SourceFirstTest : public LevelPilotFightTest, public ::testing::WithParamInterface<SourceCase> {};

// The weapons take whoever is nearest, so the bot walks up to a spawner while it has few others about
// and the hero is fit; with a crowd, or worn down, it fights the nearest.
TEST_P(SourceFirstTest, WhomTheHeroGoesFor) {
    const SourceCase& c = GetParam();
    const auto enemies = Start(c.enemies);
    ASSERT_EQ(enemies.size(), c.enemies.size());
    const auto spawner = enemies[0];
    ASSERT_TRUE(spawner);
    const auto health = hero->PlayerHealth();
    hero->TakeDamage(health->GetStartHealth() * (1 - c.share));
    const auto nearest = Nearest(enemies);
    Drive();
    ASSERT_TRUE(pilot.Target());
    if (!c.spawnerFirst) {
        EXPECT_EQ(pilot.Target(), nearest) << "the bot did not fight the nearest enemy";
        return;
    }
    EXPECT_EQ(pilot.Target(), spawner);
    const float before = Away(spawner);
    for (int frame = 0; frame < 90 && spawner && !spawner->IsNeutralize(); ++frame)
        Drive();
    if (spawner && !spawner->IsNeutralize()) {
        EXPECT_LT(Away(spawner), before - 1.0f) << "the hero did not close in on the spawner";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fights, SourceFirstTest,
    ::testing::Values(
        SourceCase{"far spawner, near melee", {{"Enemies/Spawner", {-8, 0, 14}}, {"Enemies/Melee", {7, 0, 3}}}, 1.0f, true},
        SourceCase{"the same, hero worn", {{"Enemies/Spawner", {-8, 0, 14}}, {"Enemies/Melee", {7, 0, 3}}}, 0.3f, false},
        SourceCase{"far turret alone", {{"Enemies/Turret", {-8, 0, 14}}}, 1.0f, true},
        SourceCase{"spawner in a crowd",
                   {{"Enemies/Spawner", {-8, 0, 14}},
                    {"Enemies/Melee", {7, 0, 3}},
                    {"Enemies/Melee", {7, 0, -3}},
                    {"Enemies/Ranged", {-4, 0, -6}}},
                   1.0f, false}),
    [](const ::testing::TestParamInfo<SourceCase>& param) { return std::to_string(param.index); });

class TargetGoneTest : public LevelPilotFightTest, public ::testing::WithParamInterface<bool> {};

// The enemy the bot just chose is gone the next frame, destroyed outright or felled: the bot turns to
// the one left and never reaches for the gone one.
TEST_P(TargetGoneTest, TheChosenTargetGoneTheFrameItIsChosen) {
    const bool destroy = GetParam();
    const auto enemies = Start({{"Enemies/Spawner", {-8, 0, 14}}, {"Enemies/Melee", {7, 0, 3}}});
    ASSERT_EQ(enemies.size(), 2u);
    const auto spawner = enemies[0];
    const auto melee = enemies[1];
    Drive();
    ASSERT_EQ(pilot.Target(), spawner);
    // Gone by the end of this frame: the next look finds it so.
    if (destroy)
        engine::Destroy(&spawner->gameObject());
    else
        spawner->TakeDamage(1e9f);
    Step();
    Drive();
    EXPECT_NE(pilot.Target(), spawner);
    EXPECT_EQ(pilot.Target(), melee);
    for (int frame = 0; frame < 30; ++frame)
        Drive();
}

INSTANTIATE_TEST_SUITE_P(Fights, TargetGoneTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Destroyed" : "Felled");
                         });

struct ThrowerCase {
    const char* what;
    std::vector<std::pair<std::string, engine::Vector3>> enemies;
};

// Ground struck after a warning: a thrower's mark, a floor breaker's line.

class MarkedGroundTest : public LevelPilotFightTest, public ::testing::WithParamInterface<ThrowerCase> {};

// Throwers mark the ground under the hero, then their missile lands there; a floor breaker draws a
// line at the hero, then cracks the floor along it. The bot is off the struck ground by then: over
// twelve seconds at most the first couple strikes hit; a bot that stays on the marks takes four and
// ten, one that walks through the warned lines seven.
TEST_P(MarkedGroundTest, TheHeroIsOffTheMarkWhenTheMissileLands) {
    const ThrowerCase& c = GetParam();
    const auto enemies = Start(c.enemies);
    ASSERT_EQ(enemies.size(), c.enemies.size());
    hits = 0;
    for (int frame = 0; frame < 720; ++frame)
        Drive();
    EXPECT_LE(hits, 2) << "thrown missiles hit the hero on its marked ground";
}

INSTANTIATE_TEST_SUITE_P(
    Fights, MarkedGroundTest,
    ::testing::Values(ThrowerCase{"one ahead", {{"Enemies/ToxicThrower", {0, 0, 6}}}},
                      ThrowerCase{"two aside", {{"Enemies/ToxicThrower", {5, 0, 3}}, {"Enemies/ToxicThrower", {-5, 0, 3}}}},
                      ThrowerCase{"two floor breakers aside",
                                  {{"Enemies/FloorBreaker", {5, 0, 4}}, {"Enemies/FloorBreaker", {-5, 0, 4}}}}),
    [](const ::testing::TestParamInfo<ThrowerCase>& param) { return std::to_string(param.index); });

}  // namespace
}  // namespace gorvane::autoplay::testing
