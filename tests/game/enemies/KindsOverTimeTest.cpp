// A minute of fighting per enemy kind: whatever a kind reuses (bullets, missiles, carriers, volumes)
// settles, so the object count of the second half-minute never tops that of the first.
#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "game/enemies/behaviours/Crystal.h"
#include "game/enemies/behaviours/CrystalAnchor.h"
#include "game/enemies/behaviours/HidingEnemyCombat.h"
#include "game/enemies/abilities/LaserGun.h"
#include "game/enemies/abilities/Shooter.h"
#include "tests/game/enemies/KindsFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Crystal;
using Gorvane::Unit::Characters::CrystalAnchor;
using Gorvane::Unit::Characters::HidingEnemyCombat;
using Gorvane::Unit::Characters::Spell::LaserGun;
using Gorvane::Unit::Characters::Spell::Shooter;

struct Kind {
    std::string path;
    engine::Vector3 at;
};
void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.path;
}

class KindsOverTimeTest : public KindsTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(KindsOverTimeTest, AMinuteOfFightingKeepsItsObjectsBounded) {
    // A walled room: bullets and missiles end at its walls, a leaper bounces round it.
    Wall("North", {2, 1, 21}, {40, 2, 1});
    Wall("South", {2, 1, -15}, {40, 2, 1});
    Wall("East", {20, 1, 3}, {1, 2, 40});
    Wall("West", {-16, 1, 3}, {1, 2, 40});
    const auto enemy = Prepare(GetParam().path, GetParam().at);
    ASSERT_TRUE(enemy);
    // Facing the hero from the start, as a leaper must to fly at it.
    enemy->transform().SetEulerAngles({0, 180, 0});
    StartZone();
    Fight();
    const auto objects = [] { return engine::World::Current()->liveObjectCount(); };
    std::size_t firstHalf = 0, secondHalf = 0;
    for (int second = 0; second < 60; ++second) {
        // The hero is kept alive so that the kind goes on attacking.
        hero->PlayerHealth()->RecoveryHealth(100);
        Wait(1);
        if (second < 10) continue;
        std::size_t& peak = second < 35 ? firstHalf : secondHalf;
        peak = std::max(peak, objects());
    }
    EXPECT_FALSE(enemy->IsNeutralize());
    EXPECT_FALSE(hero->IsDeath());
    EXPECT_LE(secondHalf, firstHalf);
    if (const auto crystal = enemy->GetComponent<Crystal>()) {
        EXPECT_LE(crystal->BulletsPool().size(), 24u);
        EXPECT_LE(Live<CrystalAnchor>(), 4);
    }
    if (const auto turret = enemy->GetComponent<HidingEnemyCombat>()) {
        EXPECT_LE(turret->MisslePool().size(), 14u);
    }
    if (const auto gun = enemy->GetComponent<LaserGun>()) {
        EXPECT_LE(gun->Missles().size(), 5u);
    }
    if (const auto shooter = engine::PtrCast<Shooter>(enemy->Spell())) {
        EXPECT_LE(shooter->BulletsPool().size(), 3u);
    }
    EXPECT_GT(hits, 0) << "it fought";
    EXPECT_EQ(_log.Problems(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindsOverTimeTest,
                         ::testing::Values(Kind{"Enemies/Ranged", {2, 0, 16}}, Kind{"Enemies/Leaper", {2, 0, 12}},
                                           Kind{"Enemies/Turret", {2, 0, 12}}, Kind{"Enemies/Crystal", {-4, 0, 10}},
                                           Kind{"Enemies/FloorBreaker", {2, 0, 10}},
                                           Kind{"Enemies/Flamer", {2, 0, 14}}, Kind{"Enemies/Laser", {2, 0, 11}},
                                           Kind{"Enemies/Shooter", {2, 0, 13}}),
                         [](const ::testing::TestParamInfo<Kind>& kind) {
                             return kind.param.path.substr(kind.param.path.find('/') + 1);
                         });

}  // namespace
}  // namespace enemy_test
