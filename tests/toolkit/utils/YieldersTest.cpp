#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"
#include "toolkit/utils/Yielders.h"

namespace Quarn::Utils {
namespace {

class YieldersTest : public engine::testing::EngineTest {};

TEST_F(YieldersTest, OneWaitPerExactDuration) {
    const engine::WaitForSeconds& half = Yielders::Get(0.5f);
    EXPECT_EQ(&half, &Yielders::Get(0.5f));
    EXPECT_NE(&half, &Yielders::Get(0.50000006f));
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
}

class Sleeper : public engine::Behaviour {
public:
    int woke = 0;
    engine::Routine Wait(float s) {
        co_await Yielders::Get(s);
        ++woke;
        co_await Yielders::EndOfFrame;
        ++woke;
    }
};

TEST_F(YieldersTest, SharedWaitServesSeveralRoutinesAtOnce) {
    auto go = engine::GameObject::Create("sleepers");
    auto a = go->AddComponent<Sleeper>();
    auto b = go->AddComponent<Sleeper>();
    a->StartCoroutine(a->Wait(0.1f));
    b->StartCoroutine(b->Wait(0.1f));
    Step(5, 0.01f);
    EXPECT_EQ(a->woke + b->woke, 0);
    Step(7, 0.01f);
    EXPECT_EQ(a->woke, 2);
    EXPECT_EQ(b->woke, 2);
}

}  // namespace
}  // namespace Quarn::Utils
