// The frame clock over long runs and against bad input.
#include <cmath>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Waits `seconds` of game time, then records that it woke.
class Sleeper : public Behaviour {
public:
    void Begin(float seconds) { StartCoroutine(Sleep(seconds)); }
    bool woke = false;

private:
    Routine Sleep(float seconds) {
        co_await WaitForSeconds(seconds);
        woke = true;
    }
};

using ClockTest = testing::EngineTest;

TEST_F(ClockTest, TenMinutesOfSixtyHertzFramesAddUpToTenMinutes) {
    Step(36000, kFrame);
    EXPECT_NEAR(Time::timeAsDouble(), 600.0, 1e-3);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 600.0, 1e-3);
    EXPECT_NEAR(Time::time(), 600.0f, 1e-3f);
    EXPECT_NEAR(Time::fixedTimeAsDouble(), 600.0, 0.02 + 1e-6);
}

TEST_F(ClockTest, TimeStillAdvancesAFrameAfterTwoToTheNineteenSeconds) {
    // Unscaled time moves by the frame's length; scaled time by at most a third of a second a frame,
    // so a large scale gets it there quickly.
    Time::SetTimeScale(3000);
    Step(530, 1.0f / 3.0f);
    Time::SetTimeScale(1);
    Step(1, 600000.0f);
    const double scaledBefore = Time::timeAsDouble(), unscaledBefore = Time::unscaledTimeAsDouble();
    ASSERT_GT(scaledBefore, 524288.0);
    ASSERT_GT(unscaledBefore, 524288.0);

    auto sleeper = GameObject::Create("sleeper")->AddComponent<Sleeper>();
    sleeper->Begin(1.0f);
    Step(59, kFrame);
    EXPECT_FALSE(sleeper->woke) << "a one-second wait ended early";
    Step(2, kFrame);
    EXPECT_TRUE(sleeper->woke) << "a one-second wait never ended";
    EXPECT_NEAR(Time::timeAsDouble() - scaledBefore, 61.0 / 60.0, 1e-6);
    EXPECT_NEAR(Time::unscaledTimeAsDouble() - unscaledBefore, 61.0 / 60.0, 1e-6);
    EXPECT_GT(Time::time(), static_cast<float>(scaledBefore));
}

TEST_F(ClockTest, BadDeltasAndTimeScalesAreRefused) {
    Step(3, kFrame);
    const double before = Time::timeAsDouble();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (const float bad : {nan, -kFrame, inf, -inf}) {
        engine().Step(bad);
        EXPECT_EQ(Time::frameCount(), 3) << bad;
    }
    EXPECT_EQ(Time::timeAsDouble(), before);
    EXPECT_EQ(_log.Count(LogType::Warning), 4);

    Time::SetTimeScale(0.5f);
    for (const float bad : {nan, inf, -inf}) {
        Time::SetTimeScale(bad);
        EXPECT_EQ(Time::timeScale(), 0.5f) << bad;
    }
    EXPECT_TRUE(_log.Contains("Time.timeScale: nan refused; the scale stays 0.5"));
    // Game time stays a number, and a timed wait still ends.
    auto sleeper = GameObject::Create("sleeper")->AddComponent<Sleeper>();
    sleeper->Begin(0.5f);
    Step(61, kFrame);
    EXPECT_TRUE(std::isfinite(Time::timeAsDouble()));
    EXPECT_TRUE(sleeper->woke);
    Time::SetTimeScale(-2);  // a negative scale still stops time, as before
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace engine
