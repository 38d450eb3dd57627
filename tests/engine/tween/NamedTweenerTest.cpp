/*
 * Starts value tweens on a GameObject from a filled ValueTweenArgs, advances the engine by whole
 * frames of 1/60 s and checks what the callbacks received. Step drives the time, so the expected
 * values follow from frame counts. The tests also cover the ways a tween ends: completion, Stop by
 * name and destruction of its owner.
 */
#include "engine/tween/NamedTweener.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweener.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class NamedTweenerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first so that the engine is ready before an object is created in
        // it.
        EngineTest::SetUp();
        _go = GameObject::Create("Sequencer");
    }
    Ptr<GameObject> _go;
};

TEST_F(NamedTweenerTest, SpeedSetsTheDurationAndCallbacksSeeTheValue) {
    float alpha = 1;
    bool done = false;
    ValueTweenArgs a;
    a.from = 1;
    a.to = 0;
    a.speed = 1.2f;
    a.easeType = Ease::OutSine;
    a.name = "ph_in";
    a.onUpdate = [&](float v) { alpha = v; };
    a.onComplete = [&] { done = true; };
    Tween t = NamedTweener::Start(*_go, a);
    EXPECT_NEAR(t.Duration(), 1 / 1.2f, 1e-5f);
    Step(25);  // 25/60 s is half of 1/1.2 s
    EXPECT_NEAR(alpha, 1 - EaseValue(Ease::OutSine, 0.5f), 1e-3f);
    // That makes 55 frames, about 0.917 s, past the 0.833 s duration, so the end value and
    // onComplete are both due.
    Step(30);
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_TRUE(done);
}

TEST_F(NamedTweenerTest, StopByNameStopsOnlyThatName) {
    float a = 0, b = 0;
    ValueTweenArgs x;
    x.to = 1;
    x.time = 1;
    x.name = "ph_in";
    x.onUpdate = [&](float v) { a = v; };
    NamedTweener::Start(*_go, x);
    ValueTweenArgs y = x;
    y.name = "other";
    y.onUpdate = [&](float v) { b = v; };
    NamedTweener::Start(*_go, y);
    Step(10);
    EXPECT_EQ(NamedTweener::Stop("ph_in"), 1);
    const float stopped = a;
    Step(10);
    EXPECT_FLOAT_EQ(a, stopped);
    // b has run 20 frames and a only 10, so b is ahead if the stop left it alone.
    EXPECT_GT(b, stopped);
    EXPECT_EQ(NamedTweener::Stop("ph_in"), 0);  // stopping twice is harmless
    EXPECT_EQ(NamedTweener::Count(*_go), 1);
}

TEST_F(NamedTweenerTest, LoopsAndOwnerDestruction) {
    float v = 0;
    ValueTweenArgs a;
    a.to = 1;
    a.time = 0.5f;
    a.easeType = Ease::Linear;
    a.loopType = ValueLoopType::PingPong;
    a.onUpdate = [&](float x) { v = x; };
    a.name = "pulse";
    NamedTweener::Start(*_go, a);
    Step(45);  // 0.75 s: halfway back
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Destroy(_go);
    // Gives the destruction one frame to take effect before the value is sampled; the 30 frames
    // after it would move v if the tween still ran.
    Step(1);
    const float last = v;
    Step(30);
    EXPECT_FLOAT_EQ(v, last);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(NamedTweenerTest, DelayHoldsTheStartAndNegativeTimeIsRefused) {
    float v = -1;
    ValueTweenArgs a;
    a.from = 0;
    a.to = 10;
    a.time = 1;
    a.delay = 0.5f;
    a.easeType = Ease::Linear;
    a.onUpdate = [&](float x) { v = x; };
    NamedTweener::Start(*_go, a);
    // 29 frames are 0.483 s, still inside the delay. v keeps -1 and not the start value 0, so
    // onUpdate isn't called while waiting. At 60 frames the tween is 0.5 s in, which gives 5.
    Step(29);
    EXPECT_FLOAT_EQ(v, -1);
    Step(31);
    EXPECT_NEAR(v, 5, 0.02f);
    a.time = -2;
    EXPECT_FALSE(NamedTweener::Start(*_go, a).IsActive());
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
}

}  // namespace
}  // namespace engine
