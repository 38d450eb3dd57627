#pragma once
// The enemy kinds in the test level: one kind at a time fielded from its template, the floor on the
// floor layer as in the levels, walls of the level's obstacle layers, and every hit the hero takes
// counted.
#include <string>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {

class KindsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        ::Services::OnTakeDamage += _onHit;
        for (const auto& box : engine::FindObjectsOfType<engine::BoxCollider>())
            if (box->name() == "Floor" || box->name() == "Room") box->gameObject().SetLayer(kFloorLayer);
    }
    void TearDown() override {
        ::Services::OnTakeDamage -= _onHit;
        EnemyTest::TearDown();
    }

    // One enemy of the kind, in its own wave, appeared and sent at the hero.
    engine::Ptr<Enemy> Field(const std::string& path, const engine::Vector3& at) {
        auto wave = AddWave({{path, at}});
        StartZone();
        Fight();
        return wave->Enemies().empty() ? nullptr : wave->Enemies()[0];
    }
    // An enemy of the kind, set up in a wave of its own but not yet appeared: its fields may still change.
    engine::Ptr<Enemy> Prepare(const std::string& path, const engine::Vector3& at) {
        auto wave = AddWave({{path, at}});
        return wave->Enemies().empty() ? nullptr : wave->Enemies()[0];
    }
    static engine::Ptr<engine::GameObject> Wall(const std::string& name, const engine::Vector3& at,
                                                const engine::Vector3& size, int layer = 10) {
        auto go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // A touch of `other` with one contact of the given normal, as the physics reports it.
    static engine::Collision Touch(const engine::Ptr<engine::GameObject>& other, const engine::Vector3& normal) {
        engine::Collision c;
        c.collider = other->GetComponent<engine::Collider>();
        c.gameObject = other;
        c.contactCount = 1;
        c.contacts[0].normal = normal;
        return c;
    }
    void PutHero(const engine::Vector3& at) { hero->transform().SetPosition(at); }
    template <class T>
    static int Live() {
        return static_cast<int>(engine::FindObjectsOfType<T>().size());
    }
    template <class T>
    static int All() {
        return static_cast<int>(engine::FindObjectsOfType<T>(true).size());
    }

    static constexpr int kFloorLayer = 3;

    int hits = 0;

private:
    engine::Delegate<void()> _onHit{[this] { ++hits; }};
};

}  // namespace enemy_test
