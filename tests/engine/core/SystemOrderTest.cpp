#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/Engine.h"
#include "engine/core/System.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Made on first use by another system's phase, and sorted before it.
class EarlySystem final : public System {
public:
    int order() const override { return -10; }
    void Update() override { ++updates; }
    int updates = 0;
};

class LazySystem final : public System {
public:
    void Update() override {
        ++updates;
        Engine::Current().world().GetSystem<EarlySystem>();
    }
    int updates = 0;
};

class LaterSystem final : public System {
public:
    int order() const override { return 5; }
    void Update() override { ++updates; }
    int updates = 0;
};

using SystemOrderTest = testing::EngineTest;

// A system created during a phase joins from the next one, and the running list does not shift: the
// system that made it runs once, not twice.
TEST_F(SystemOrderTest, SystemMadeDuringAPhaseShiftsNoOneAndJoinsNextFrame) {
    World& w = engine().world();
    LazySystem& lazy = w.GetSystem<LazySystem>();
    LaterSystem& later = w.GetSystem<LaterSystem>();
    Step();
    EXPECT_EQ(lazy.updates, 1);
    EXPECT_EQ(later.updates, 1) << "the system sorted after the new one still ran";
    ASSERT_NE(w.FindSystem<EarlySystem>(), nullptr);
    EXPECT_EQ(w.FindSystem<EarlySystem>()->updates, 0);
    Step();
    EXPECT_EQ(lazy.updates, 2);
    EXPECT_EQ(later.updates, 2);
    EXPECT_EQ(w.FindSystem<EarlySystem>()->updates, 1);
}

}  // namespace
}  // namespace engine
