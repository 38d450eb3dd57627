/*
 * Samples EaseValue over times from 0 to 1 and compares the results with the closed formulas of
 * the easing curves, their end points and their overshoot.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enumeration by number, so it relies on the eases lying without gaps between Linear
    // and ByCurve; ByCurve itself is left out.
    for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::ByCurve); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-3f);
    }
}

// The expected values are worked out apart from EaseValue. InOutQuart at 0.25 is 8 * 0.25^4 =
// 0.03125, and OutBounce at 0.5 is 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
TEST(EaseTest, MidpointsMatchTheStandardEquations) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.25f, 8 * std::pow(0.25f, 4.0f)},
        {Ease::InQuint, 0.5f, 1 / 32.0f},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(EaseTest, BackAndElasticOvershoot) {
    float maxBack = 0, maxElastic = 0;
    // Looks for the peak in steps of 0.01, as the overshoot lies between the end points, where the
    // curve is back at 1.
    for (int i = 0; i <= 100; ++i) {
        maxBack = std::max(maxBack, EaseValue(Ease::OutBack, i / 100.0f));
        maxElastic = std::max(maxElastic, EaseValue(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_GT(maxElastic, 1.1f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST(EaseTest, UnsetIsTheDocumentedDefault) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::Unset, 0.4f), EaseValue(kDefaultEase, 0.4f));
}

}  // namespace
}  // namespace engine
