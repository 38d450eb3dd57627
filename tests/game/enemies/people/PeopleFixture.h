#pragma once
// A walkable room in the hero tests' level, with the game's tuning in place, for the eatable people.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "framework/database/GameParamsDatabase.h"
#include "game/level/settings/GameParameters.h"
#include "tests/game/hero/HeroFixture.h"

namespace people_test {

class PeopleTest : public hero_test::HeroTest {
protected:
    static constexpr engine::Vector3 kFar{80, 0, 80};

    void SetUp() override {
        HeroTest::SetUp();
        auto room = engine::GameObject::Create("Room");
        room->SetLayer(6);  // as the levels' floors
        room->transform().SetPosition({0, -0.5f, 0});
        room->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        room->AddComponent<engine::NavMeshSource>();
        InitHero();
        PutHero(kFar);
        database = Gorvane::Settings::GameParameters::Instance()->Database();
        ASSERT_TRUE(database);
    }

    // A copy of the template standing at `at` from its first moment.
    template <class T>
    engine::Ptr<T> SpawnAt(const std::string& path, const engine::Vector3& at) {
        auto prototype = engine::Resources::Load<engine::GameObject>(path);
        EXPECT_TRUE(prototype) << path;
        if (!prototype) return {};
        auto go = engine::Instantiate(prototype, at, engine::Quaternion{1, 0, 0, 0});
        return go ? go->GetComponent<T>() : engine::Ptr<T>();
    }
    void PutHero(const engine::Vector3& at) {
        body->SetPosition(at);
        body->SetVelocity({0, 0, 0});
    }
    static float Planar(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::Distance(engine::Vector3{a.x, 0, a.z}, engine::Vector3{b.x, 0, b.z});
    }

    engine::Ptr<HyperFramework::Database::GameParamsDatabase> database;
};

}  // namespace people_test
