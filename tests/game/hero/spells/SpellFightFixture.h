#pragma once
// The hero in a small test level with its spell manager, spells made from their templates and
// enemies that stand still where a test puts them, with health enough to take every hit.
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyHealth.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace spells_test {

using Gorvane::Unit::Characters::Enemy;
namespace MainHero = Gorvane::Unit::MainHero;

class SpellFightTest : public enemy_test::EnemyTest {
protected:
    static constexpr float kEnemyHealth = 100000;
    static constexpr float kFrame = 1.0f / 60.0f;

    // A still enemy standing at `at`, ready to be hurt.
    engine::Ptr<Enemy> Target(const engine::Vector3& at) {
        Coded c = MakeCodedEnemy(at, false);
        auto& go = c.enemy->gameObject();
        auto rb = go.AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetConstraints(engine::kFreezeRotation);
        auto capsule = go.AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        SetField(*c.enemy, "_healthValue", kEnemyHealth);
        c.enemy->Init(nullptr);
        return c.enemy;
    }
    static float Lost(const engine::Ptr<Enemy>& enemy) {
        return kEnemyHealth - enemy->EnemyHealth()->HealthValue();
    }
    // A spell from its template, handed to the hero's manager as the body constructor does.
    template <class T>
    engine::Ptr<T> Equip(const std::string& path, EnemyType family) {
        auto spell = Spawn<T>(path, engine::Ptr<engine::Transform>(&hero->transform()));
        EXPECT_TRUE(spell) << path;
        if (spell) hero->SpellManager()->AddSpell(spell, family, 0);
        return spell;
    }
    engine::Vector3 HeroAt() const { return hero->transform().position(); }
    // Steps one frame at a time until `seconds` have passed, calling `each` after every frame.
    template <class F>
    void WaitEach(float seconds, F&& each) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            Step(1, kFrame);
            each();
        }
    }
};

}  // namespace spells_test
