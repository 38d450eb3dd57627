/*
 * Checks gradient colours between, on and beyond the keys, in blended and fixed mode.
 */
#include "engine/anim/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // Alpha falls from 1 to 0 by 0.5 and holds there, so 0.25 gives 0.5.
    const Gradient g({{Color::Red(), 0}, {Color::Blue(), 1}}, {{1, 0}, {0, 0.5f}});
    const Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-5f);
    EXPECT_EQ(g.Evaluate(-3), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(g.Evaluate(7).b, 1, 1e-6f);
}

TEST(GradientTest, FixedModeStepsAndEmptyIsWhite) {
    Gradient g({{Color::Red(), 0.3f}, {Color::Green(), 0.6f}}, {});
    g.SetMode(GradientMode::Fixed);
    // Fixed mode takes the next key's colour: 0.2 gives red (0.3), 0.5 gives green (0.6).
    EXPECT_EQ(g.Evaluate(0.2f), Color::Red());
    EXPECT_EQ(g.Evaluate(0.5f), Color::Green());
    EXPECT_EQ(Gradient{}.Evaluate(0.5f), Color::White());
}

}  // namespace
}  // namespace engine
