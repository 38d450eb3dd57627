#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

// Values at the float's edges: NaN and -0 are the 0 s wait, the rest keep their exact time.
TEST_F(YieldersTest, DurationsAtTheFloatsLimitsAreKeptOnceEach) {
    struct Case {
        float asked;
        float kept;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {-0.0f, 0.0f},
        {0.0f, 0.0f},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {inf, inf},
        {-1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        const engine::WaitForSeconds& wait = Yielders::Get(c.asked);
        EXPECT_EQ(wait.seconds, c.kept) << c.asked;
        EXPECT_FALSE(std::signbit(wait.seconds) && wait.seconds == 0) << "-0 is the 0 s wait";
        EXPECT_EQ(&wait, &Yielders::Get(c.kept)) << c.asked;
    }
}

// Spells wait random times: one entry per duration for the whole run grew without end. Past the bound
// a duration still waits its own time, even when many other durations are asked for while it waits.
TEST_F(YieldersTest, PastTheKeptDurationsAWaitStillLastsItsOwnTime) {
    const engine::WaitForSeconds& early = Yielders::Get(0.25f);
    for (std::size_t i = 0; i < Yielders::kKept + 100; ++i)
        Yielders::Get(1000.0f + static_cast<float>(i) * 0.5f);
    EXPECT_EQ(Yielders::CachedCount(), Yielders::kKept);
    EXPECT_EQ(&early, &Yielders::Get(0.25f)) << "a kept wait stays where it is";

    auto go = engine::GameObject::Create("sleepers");
    auto shortWait = go->AddComponent<Sleeper>();
    auto longWait = go->AddComponent<Sleeper>();
    shortWait->StartCoroutine(shortWait->Wait(0.1f + 1.0f / 1024));
    longWait->StartCoroutine(longWait->Wait(0.3f + 1.0f / 1024));
    // Every scratch wait rewritten twice over with a far longer time while both routines wait.
    for (std::size_t i = 0; i < 2 * Yielders::kScratch; ++i)
        EXPECT_EQ(Yielders::Get(5000.0f + static_cast<float>(i)).seconds, 5000.0f + static_cast<float>(i));
    EXPECT_EQ(Yielders::CachedCount(), Yielders::kKept);
    Step(9, 0.01f);
    EXPECT_EQ(shortWait->woke, 0);
    Step(4, 0.01f);
    EXPECT_EQ(shortWait->woke, 2);
    EXPECT_EQ(longWait->woke, 0);
    Step(20, 0.01f);
    EXPECT_EQ(longWait->woke, 2);
}

}  // namespace
}  // namespace Quarn::Utils
