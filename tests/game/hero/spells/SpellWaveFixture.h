#pragma once
// The hero in a small level with body items equipped from the saved equipment, so their spells and
// slot parts come from the item table; enemies that stand still with a body and health, and a wave
// that lists them (the fallen too, so the spells must skip them).
#include <any>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/playerdata/ProfManager.h"
#include "game/enemies/EnemyHealth.h"
#include "game/hero/AEnemyWave.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/hero/body/UnitPart.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/lobby/SavedItems.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "toolkit/events/LESAggregator.h"

namespace spells_test {

using enemy_test::Enemy;
namespace MainHero = Gorvane::Unit::MainHero;

class ListWave final : public MainHero::AEnemyWave {
public:
    std::size_t EnemyCount() const override { return enemies.size(); }
    engine::Ptr<Gorvane::Unit::AUnit> UnitAt(std::size_t index) const override {
        const engine::Ptr<Enemy>& e = enemies[index];
        return e && !e->IsNeutralize() ? engine::Ptr<Gorvane::Unit::AUnit>(e.get()) : nullptr;
    }
    engine::Ptr<Enemy> EnemyAt(std::size_t index) const override { return enemies[index]; }

    std::vector<engine::Ptr<Enemy>> enemies;
};

class SpellWaveTest : public enemy_test::EnemyTest {
protected:
    void BeforeHero() override {
        Profile().Initialize();
        Profile().DataGameProgress.SavedData[UserDataSaved::PlayerBodyParts] = saved;
        engine::PlayerPrefs::SetFloat("HealthValue", 100);
    }
    void SetUp() override {
        EnemyTest::SetUp();
        Step(1);  // the slot parts start and announce themselves
    }

    static HyperFramework::PlayerData::ProfManager& Profile() {
        return HyperFramework::PlayerData::ProfManager::Instance();
    }
    // The equipment the hero finds saved: one item per family, at level 0.
    void Equip(std::initializer_list<EnemyType> families) {
        for (EnemyType family : families)
            saved.emplace_back(Gorvane::Merge::SavedBodyPart{{family, 0}});
    }

    // An enemy that stands where it is put, with a body the weapons' volumes can touch.
    engine::Ptr<Enemy> Target(const engine::Vector3& offset, float health = 1000) {
        Coded c = MakeCodedEnemy(hero->transform().position() + offset, false);
        auto& go = c.enemy->gameObject();
        go.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto capsule = go.AddComponent<engine::CapsuleCollider>();
        SetField(*capsule, "center", engine::Vector3{0, 1, 0});
        SetField(*c.enemy, "_healthValue", health);
        c.enemy->Init(nullptr);
        return c.enemy;
    }
    engine::Ptr<ListWave> MakeWave(std::vector<engine::Ptr<Enemy>> enemies) {
        auto wave = engine::GameObject::Create("Wave")->AddComponent<ListWave>();
        wave->enemies = std::move(enemies);
        return wave;
    }
    static float Hp(const engine::Ptr<Enemy>& enemy) { return enemy->EnemyHealth()->HealthValue(); }

    const engine::Ptr<MainHero::AdditionalSpellManager>& Spells() const { return hero->SpellManager(); }
    template <class T>
    engine::Ptr<T> SpellOf() const {
        for (const auto& spell : Spells()->Spells())
            if (auto s = spell ? spell->GetComponent<T>() : nullptr) return s;
        return {};
    }
    // The local hub of the equipped part whose object is named `name`.
    engine::Ptr<Quarn::Events::LESAggregator> PartHub(std::string_view name) const {
        for (const auto& part : hero->BodyConstructor()->OverrideParts())
            if (part && part->gameObject().name().starts_with(name)) return part->Aggregator();
        return {};
    }
    // Steps until `done` holds, at most `seconds`; the game time it took, or -1.
    template <class F>
    float StepUntil(F&& done, float seconds) {
        for (float t = 0; t <= seconds; t += kDt) {
            if (done()) return t;
            Step(1, kDt);
        }
        return -1;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    std::vector<std::any> saved;
};

}  // namespace spells_test
