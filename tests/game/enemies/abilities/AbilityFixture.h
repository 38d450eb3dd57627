#pragma once
// Enemies of the ability kinds, made from their templates and set against the hero in a wave of the
// test level, and what the tests read off them.
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {

class AbilityTest : public EnemyTest {
protected:
    // One enemy of the template at `at`, in the zone's first wave, fighting the hero once it appears.
    engine::Ptr<Enemy> Engage(const std::string& path, const engine::Vector3& at) {
        auto wave = AddWave({{path, at}});
        StartZone();
        Fight();
        return wave->Enemies().empty() ? engine::Ptr<Enemy>() : wave->Enemies()[0];
    }
    // The enemy's ability as its concrete type.
    template <class T>
    static engine::Ptr<T> SpellOf(const engine::Ptr<Enemy>& enemy) {
        return enemy ? engine::PtrCast<T>(enemy->Spell()) : engine::Ptr<T>();
    }
    static std::size_t LiveObjects() { return engine::World::Current()->liveObjectCount(); }
    template <class T>
    static std::size_t CountOf() {
        return engine::FindObjectsOfType<T>(true).size();
    }
    static void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float within = 1e-3f) {
        EXPECT_LT(engine::Distance(a, b), within) << a.x << " " << a.y << " " << a.z;
    }
    engine::Vector3 HeroGround() const { return hero->transform().position() + engine::Vector3(0, 0.15f, 0); }
    // Puts the hero somewhere else at once.
    void MoveHero(const engine::Vector3& to) {
        hero->transform().SetPosition(to);
        body->SetVelocity(engine::Vec3::zero);
    }
};

}  // namespace enemy_test
