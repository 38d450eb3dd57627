/*
 * Checks the toolkit's math helpers against hand-worked values, including degenerate input such as
 * empty ranges, equal points and infinite scales. The pure functions run as plain tests, while the
 * transform, random, ballistic and camera cases use an engine fixture, where game objects,
 * gravity, the screen and the log are available. The camera case changes the screen resolution and
 * sets it to 1080 by 1920 at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"
#include "toolkit/math/AnimationCurveEx.h"
#include "toolkit/math/CameraConstantWidth.h"
#include "toolkit/math/MathfEx.h"
#include "toolkit/math/TransformEx.h"
#include "toolkit/math/Vector2Ex.h"

namespace mathtest {
namespace {

using Quarn::Extentions::MathfEx;
using Quarn::Extentions::TransformEx;
using V2 = engine::Vector2;
using V3 = engine::Vector3;

TEST(MathfExTest, AnglesFollowTheirQuadrants) {
    struct Case {
        V2 a, b;
        float angle, angle360;
    };
    // The angle is that of b minus a, counted from the positive x axis. Angle360 adds a full turn
    // to negative results: for (-1, -1), -135 becomes 225. Equal points have no direction and give
    // 0.
    for (const Case& c :
         {Case{{0, 0}, {0, -1}, -90, 270}, Case{{0, 0}, {1, 0}, 0, 0}, Case{{0, 0}, {-1, 0}, 180, 180},
          Case{{1, 1}, {1, 1}, 0, 0}, Case{{0, 0}, {1, 1}, 45, 45}, Case{{0, 0}, {-1, -1}, -135, 225}}) {
        EXPECT_NEAR(MathfEx::Angle(c.a, c.b), c.angle, 1e-4f) << c.b.x << "," << c.b.y;
        EXPECT_NEAR(MathfEx::Angle360(c.a, c.b), c.angle360, 1e-4f) << c.b.x << "," << c.b.y;
    }
    // Seen from above the step is (0, -1), the same 270 degrees as in the first case.
    EXPECT_NEAR(MathfEx::Angle360(V3{0, 5, 0}, V3{0, 9, -1}), 270, 1e-4f);  // x and z only
}

TEST(MathfExTest, NumericHelpersAndTheirDegenerateInputs) {
    EXPECT_FLOAT_EQ(MathfEx::NormalizeTo01(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(MathfEx::NormalizeTo01(15, 0, 10), 1.0f);
    EXPECT_FLOAT_EQ(MathfEx::NormalizeTo01(5, 3, 3), 0.0f);  // an empty range
    EXPECT_FLOAT_EQ(MathfEx::InverseFloat01(-1), 1.0f);
    EXPECT_FLOAT_EQ(MathfEx::InverseFloat(2, 0, 10), 8.0f);
    EXPECT_FLOAT_EQ(MathfEx::InverseFloat(2, 10, 0), 8.0f);  // a reversed range is not undefined
    EXPECT_FLOAT_EQ(MathfEx::DistanceToAngle(3, 0), 0.0f);
    // A quarter of the full circumference must come back as 90 degrees; the zero radius above
    // yields 0 instead of a division by zero.
    EXPECT_NEAR(MathfEx::DistanceToAngle(MathfEx::GetDistanceAlongCircle(2) / 4, 2), 90, 1e-3f);
    EXPECT_EQ(MathfEx::LookDirectionNormalized(V3{1, 1, 1}, V3{1, 1, 1}), (V3{0, 0, 0}));
    EXPECT_EQ(MathfEx::LookDirectionNormalized(V3{0, 0, 0}, V3{0, 0, 4}), (V3{0, 0, 1}));
    EXPECT_EQ(MathfEx::LookDirectionXZ(V3{1, 2, 3}, V3{4, 9, 5}), (V3{3, 0, 2}));
    // The x and z differences are 3 and 4, so the distance is 5; the height difference of 9 does
    // not count.
    EXPECT_FLOAT_EQ(MathfEx::DistanceXZ(V3{0, 7, 0}, V3{3, -2, 4}), 5.0f);
    EXPECT_FLOAT_EQ(MathfEx::Dot01(V3{1, 0, 0}, V3{-1, 0, 0}), 0.0f);
    EXPECT_EQ(MathfEx::MultVectorsAxes(V3{1, 2, 3}, V3{2, 3, 4}), (V3{2, 6, 12}));
    EXPECT_EQ(MathfEx::Vector2ToVector3(V2{1, 2}, 5), (V3{1, 5, 2}));
}

TEST(MathfExTest, RoundingTruncatesTowardMinusInfinity) {
    // Floor is applied to the scaled value: 2.56 becomes 25.6, then 25, then 2.5, while -2.51
    // becomes -25.1, then -26, then -2.6.
    EXPECT_FLOAT_EQ(MathfEx::RoundNumber(2.56f, 1), 2.5f);
    EXPECT_FLOAT_EQ(MathfEx::RoundNumber(-2.51f, 1), -2.6f);
    EXPECT_FLOAT_EQ(MathfEx::RoundNumber(2.56f, 0), 2.0f);
    // With 0 digits the double overload hands back its input, unlike the float one above, which
    // drops the fraction.
    EXPECT_DOUBLE_EQ(MathfEx::RoundNumber(2.56, 0), 2.56);
    EXPECT_DOUBLE_EQ(MathfEx::RoundNumber(2.56, 1), 2.5);
    EXPECT_FLOAT_EQ(MathfEx::RoundNumber(2.56f, 200), 2.56f);  // a scale past float range: unchanged
}

TEST(MathfExTest, ShortNumbersCountGroupsOfThousands) {
    struct Case {
        double number, shortened;
        int pairs;
    };
    for (const Case& c :
         {Case{1500, 1.5, 1}, Case{999, 999, 0}, Case{2500000, 2.5, 2}, Case{0, 0, 0}, Case{-5, -5, 0}}) {
        // Starting at -1, which no case expects, shows that the function does write the count.
        // 2500000 is divided by 1000 twice, giving 2.5 and 2; 999 and -5 stay as they are with 0.
        int pairs = -1;
        EXPECT_NEAR(MathfEx::GetShortNumber(c.number, pairs), c.shortened, 1e-9) << c.number;
        EXPECT_EQ(pairs, c.pairs) << c.number;
    }
    int pairs = -1;
    EXPECT_FLOAT_EQ(MathfEx::GetShortNumber(1500.0f, pairs), 1.5f);
    EXPECT_EQ(pairs, 1);
}

TEST(AnimationCurveExTest, FirstAndLastKeyTimes) {
    engine::AnimationCurve curve({{0, 1, 0, 0}, {2.5f, 3, 0, 0}});
    EXPECT_FLOAT_EQ(Quarn::Extentions::AnimationCurveEx::GetMaxTime(curve), 2.5f);
    EXPECT_FLOAT_EQ(Quarn::Extentions::AnimationCurveEx::GetMinTime(curve), 0.0f);
    EXPECT_FLOAT_EQ(Quarn::Extentions::AnimationCurveEx::GetMaxTime(engine::AnimationCurve{}), 0.0f);
}

class TransformExTest : public engine::testing::EngineTest {};

TEST_F(TransformExTest, WorldScaleUnderAParent) {
    auto parent = engine::GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    auto child = engine::GameObject::Create("Child");
    child->transform().SetParent(engine::Ptr<engine::Transform>(&parent->transform()), false);
    TransformEx::SetWorldScale(child->transform(), V3{2, 2, 2});
    // A wanted world scale of 2 under a parent of 2 needs a local scale of 1.
    EXPECT_EQ(child->transform().localScale(), (V3{1, 1, 1}));

    child->transform().SetLocalScale({0, 0, 0});
    TransformEx::SetWorldScale(child->transform(), V3{4, 4, 4});
    EXPECT_TRUE(_log.Contains("Local scale is Vector3.zero. Auto set to Vector3.one"));
    // The zero scale was first replaced by one, then 4 / 2 gives 2.
    EXPECT_EQ(child->transform().localScale(), (V3{2, 2, 2}));

    auto lone = engine::GameObject::Create("Lone");
    TransformEx::SetWorldScale(lone->transform(), V3{3, 1, 2});
    EXPECT_EQ(lone->transform().localScale(), (V3{3, 1, 2}));
}

// A zero world axis would divide to an infinity; that is refused like a NaN.
TEST_F(TransformExTest, NonFiniteScalesAreRefused) {
    const float inf = std::numeric_limits<float>::infinity();
    for (V3 parentScale : {V3{0, 2, 2}, V3{2, 2, 2}}) {
        // Emptied each round so that the second refusal can't pass on the first one's message.
        _log.Clear();
        auto parent = engine::GameObject::Create("Parent");
        parent->transform().SetLocalScale(parentScale);
        auto child = engine::GameObject::Create("Child");
        child->transform().SetParent(engine::Ptr<engine::Transform>(&parent->transform()), false);
        // The first round divides 1 by a parent axis of 0, the second starts from an infinite
        // target; in both the child keeps its scale of one.
        const V3 target = parentScale.x == 0 ? V3{1, 1, 1} : V3{inf, 1, 1};
        TransformEx::SetWorldScale(child->transform(), target);
        EXPECT_EQ(child->transform().localScale(), (V3{1, 1, 1}));
        EXPECT_TRUE(_log.Contains("Cant set WorldScale! Target scale: "));
    }
}

TEST_F(TransformExTest, RandomRangeStaysInsideTheRangeAsGiven) {
    using Quarn::Extentions::Vector2Ex;
    for (int i = 0; i < 200; ++i) {
        const float v = Vector2Ex::RandomRange(V2{2, 5});
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 5.0f);
    }
    EXPECT_EQ(Vector2Ex::RandomRange(V2{3, 3}), 3.0f);
    EXPECT_EQ(Vector2Ex::GetMin(V2{9, 1}), 9.0f);  // read as given, not compared
    EXPECT_EQ(Vector2Ex::GetMax(V2{9, 1}), 1.0f);
}

TEST_F(TransformExTest, BallisticVelocityLandsOnTheTarget) {
    const V3 from{0, 0, 0}, to{10, 0, 0};
    const V3 v = MathfEx::GetBallisticVelocityFromTo(from, to, 45);
    const float g = -engine::Physics::gravity().y;
    // Flight time over flat ground: 2 vy / g; the horizontal travel in that time is the distance.
    EXPECT_NEAR(v.x * 2 * v.y / g, 10.0f, 1e-3f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    EXPECT_NEAR(v.x, v.y, 1e-4f);
    // Straight up the line of fire: no launch reaches it; a zero velocity, not a NaN.
    EXPECT_EQ(MathfEx::GetBallisticVelocityFromTo(from, V3{1, 1, 0}, 45), (V3{0, 0, 0}));
}

TEST_F(TransformExTest, ConstantWidthCameraWidensTheViewOnATallScreen) {
    engine::Screen::SetResolution(1080, 2400);
    auto go = engine::GameObject::Create("Camera");
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60);
    go->AddComponent<Quarn::CameraComponent::CameraConstantWidth>();
    Step();
    // The width seen at the design aspect of 0.5625 is kept at the screen's 0.45: half the height
    // grows from tan 30 = 0.577 to 0.722, so the field of view goes from 60 to about 71.6 degrees.
    const float designAspect = 1080.0f / 1920.0f;
    const float hFov = 2 * std::atan(std::tan(30 * engine::Mathf::Deg2Rad) * designAspect);
    const float expected = 2 * std::atan(std::tan(hFov / 2) / (1080.0f / 2400.0f)) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(camera->fieldOfView(), expected, 1e-3f);
    EXPECT_GT(camera->fieldOfView(), 60.0f);
    // On a square view the horizontal and vertical angles are the same.
    EXPECT_NEAR(Quarn::CameraComponent::CameraConstantWidth::CalcVerticalFov(90, 1), 90, 1e-4f);
    engine::Screen::SetResolution(1080, 1920);
}

}  // namespace
}  // namespace mathtest
