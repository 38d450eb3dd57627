#pragma once
// A fresh engine with every game type registered and templates spawned from the repository's data.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SetField.h"

namespace hero_test {

class UnitTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
    }

    // A live copy of the template at `path`, and its component T.
    template <class T>
    engine::Ptr<T> Spawn(const std::string& path, const engine::Ptr<engine::Transform>& parent = nullptr) {
        auto prototype = engine::Resources::Load<engine::GameObject>(path);
        if (!prototype) return {};
        auto go = parent ? engine::Instantiate(prototype, parent) : engine::Instantiate(prototype);
        return go ? go->GetComponent<T>() : engine::Ptr<T>();
    }
    template <class T>
    static engine::Ptr<T> Part(const engine::Component& root, std::string_view path) {
        auto t = root.transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : engine::Ptr<T>();
    }
    // Sets the editor field `name` of a component as data would.
    template <class C, class T>
    static void SetField(C& component, std::string_view name, const T& value) {
        EXPECT_TRUE(engine::testing::SetField(component, name, value)) << name;
    }
    // Steps frames of `dt` until `seconds` of game time have passed.
    void Wait(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            Step(1, dt);
    }
};

}  // namespace hero_test
