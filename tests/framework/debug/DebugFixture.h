#pragma once
// Shared fixture of the options panel and console tests: every type registered, templates spawned
// from the repository's data.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "framework/debug/DebugTypes.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"

namespace debug_test {

class DebugTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
        HyperFramework::RegisterDebugTypes();
    }

    template <class T>
    engine::Ptr<T> Spawn(const std::string& path, const engine::Ptr<engine::Transform>& parent = nullptr) {
        auto prototype = engine::Resources::Load<engine::GameObject>(path);
        if (!prototype) return {};
        auto go = engine::Instantiate(prototype, parent);
        return go ? go->GetComponent<T>() : engine::Ptr<T>();
    }
};

}  // namespace debug_test
