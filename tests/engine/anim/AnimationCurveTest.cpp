/*
 * Pins down how a curve evaluates between its keys, outside them and without any, and how keys are
 * inserted. Most expected values follow from simple arithmetic on short curves; the case of a
 * curve without keys needs the engine fixture, because it counts logged warnings.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// The line has slope 2, so 0.5 gives 1. For the eased curve just the shape is pinned: below the
// diagonal before the middle, above it after.
TEST(AnimationCurveTest, LinearAndEaseInOutShapes) {
    const AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(lin.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(lin.Evaluate(2), 4);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.25f), 0.25f);
    EXPECT_GT(ease.Evaluate(0.75f), 0.75f);
}

TEST(AnimationCurveTest, TangentsShapeTheSegment) {
    // Hermite: slopes 2 at both ends of a 0..1 rise give an S-curve past the line near the start.
    const AnimationCurve c({Keyframe{0, 0, 0, 2}, Keyframe{1, 1, 2, 0}});
    // At t = 0.25 the rise contributes 0.15625, the start slope 2 × 0.140625 and the end slope 2 ×
    // -0.046875, together 0.34375.
    EXPECT_NEAR(c.Evaluate(0.25f), 0.34375f, 1e-5f);
    EXPECT_GT(c.Evaluate(0.1f), 0.1f);
    // An infinite tangent holds the value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    // The hold ends exactly at the next key: 0.99 still gives 1, while time 1 gives that key's own
    // 5.
    const AnimationCurve step({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, inf, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, WrapModes) {
    struct Case {
        WrapMode pre, post;
        float t, expected;
    };
    // The curve's value equals its time on 0..2, so each expected number is the wrapped time.
    // Looping moves -0.5 to 1.5; ping-pong runs back from 2, so 3.5 becomes 4 - 3.5 = 0.5.
    const Case cases[] = {
        {WrapMode::ClampForever, WrapMode::ClampForever, -1, 0},
        {WrapMode::ClampForever, WrapMode::ClampForever, 3, 2},
        {WrapMode::Loop, WrapMode::Loop, 2.5f, 0.5f},
        {WrapMode::Loop, WrapMode::Loop, -0.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::PingPong, 3, 1},
        {WrapMode::PingPong, WrapMode::PingPong, 3.5f, 0.5f},
        {WrapMode::Once, WrapMode::Once, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve c;
    // AddKey returns the index where the key lands, so adding time 0 after time 1 gives 0 again. A
    // second key at 0.5 is refused with -1 and the length stays 3.
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0.5f, 5), 1);
    EXPECT_EQ(c.AddKey(0.5f, 7), -1);
    EXPECT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c[2].value, 10);
    c.RemoveKey(7);  // out of range: nothing
    EXPECT_EQ(c.length(), 3);
    // With a single key there is no segment to interpolate, and its value holds at any distance.
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe{0.3f, 4, 0, 0}}).Evaluate(9), 4);
}

class CurveLogTest : public testing::EngineTest {};

// The same curve is evaluated twice, at different times, to show that the second call adds no
// further warning.
TEST_F(CurveLogTest, ACurveWithoutKeysWarnsOnceAndGivesZero) {
    const AnimationCurve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(empty.Evaluate(0.7f), 0);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
}

}  // namespace
}  // namespace engine
