#pragma once
// Shared fixture of the camera, audio, environment and widget tests: every type registered, templates
// spawned from the repository's data, the clock stepped in 60 Hz frames.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"

namespace level_view_test {

class LevelViewTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
    }

    // A live copy of the template at `path`, and its root's component T.
    template <class T>
    engine::Ptr<T> Spawn(const std::string& path) {
        auto prototype = engine::Resources::Load<engine::GameObject>(path);
        if (!prototype) return {};
        auto go = engine::Instantiate(prototype);
        return go ? go->GetComponent<T>() : engine::Ptr<T>();
    }
    template <class T>
    static engine::Ptr<T> Part(const engine::Component& root, std::string_view path) {
        auto t = root.transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : engine::Ptr<T>();
    }
    // Editor values written over a live component, as a data file would give them.
    template <class T>
    static void Overwrite(T& component, const nlohmann::json& fields) {
        engine::LoadContext ctx("test");
        engine::FieldReader reader(ctx, fields, "test");
        component.Fields(reader);
        reader.Finish();
        ctx.ResolveReferences();
    }
    // Steps the clock in 60 Hz frames for about `seconds`.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace level_view_test
