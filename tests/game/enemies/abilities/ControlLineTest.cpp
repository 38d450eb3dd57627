/*
 * Checks the control line's two pure formulas on plain numbers, then the points that DrawLine
 * hands to the LineRenderer of a spawned line.
 */
#include "engine/render/LineRenderers.h"
#include "game/enemies/abilities/ControlLine.h"
#include "tests/game/enemies/abilities/AbilityFixture.h"

namespace enemy_test {
namespace {

using Gorvane::Unit::Characters::Spell::ControlLine;

TEST(ControlLineLength, GrowsFromOneToTheStretchedDistance) {
    struct Case {
        float distance, length;
    };
    // The cases fit a blend from 1 towards 1.5 times the distance: at 2 it is a fifth of the way,
    // 1 + 0.2 * (3 - 1) = 1.4, and by 10 it is complete, 15.
    for (const Case c : {Case{2, 1.4f}, Case{20, 30}, Case{10, 15}, Case{0, 1}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(ControlLine::TrailLength(c.distance, 1.5f), c.length, 1e-4f);
    }
}

TEST(ControlLineSag, IsHalfTheLengthAtTheMeetingAndNoneOnceStretched) {
    EXPECT_FLOAT_EQ(ControlLine::Sag(0, 4), 2);
    EXPECT_FLOAT_EQ(ControlLine::Sag(2, 4), 1);
    EXPECT_FLOAT_EQ(ControlLine::Sag(4, 4), 0);
    EXPECT_FLOAT_EQ(ControlLine::Sag(9, 4), 0);
    EXPECT_FLOAT_EQ(ControlLine::Sag(1, 0), 0) << "a line of no length does not divide by it";
}

TEST_F(AbilityTest, AControlLineDrawsElevenPointsHangingBetweenItsEnds) {
    const auto line = Spawn<ControlLine>("Enemies/Abilities/ControlLine");
    ASSERT_TRUE(line);
    const auto renderer = line->GetComponent<engine::LineRenderer>();
    const engine::Vector3 s{0, 2, 0}, e{2, 2, 0};
    // The ends are 2 apart and the length is 4, so the sag is (4 - 2) / 2 = 1; on a cubic curve
    // the middle moves by 0.75 of that, from 2 to 2.75.
    line->DrawLine(s, e, 4);
    ASSERT_EQ(renderer->positionCount(), 11);
    ExpectNear(renderer->GetPosition(0), s);
    ExpectNear(renderer->GetPosition(10), e);
    // A sag of 1 on both inner control points lifts the middle by three quarters of it.
    ExpectNear(renderer->GetPosition(5), {1, 2.75f, 0});
    // Stretched: straight.
    line->DrawLine(s, {30, 2, 0}, 20);
    ExpectNear(renderer->GetPosition(5), {15, 2, 0});
    SetField(*line, "_lineSegments", -3);
    line->DrawLine(s, e, 1);
    EXPECT_EQ(renderer->positionCount(), 2) << "a bad segment count still draws the two ends";
    line->DeleteLine();
    EXPECT_EQ(renderer->positionCount(), 0);
}

}  // namespace
}  // namespace enemy_test
