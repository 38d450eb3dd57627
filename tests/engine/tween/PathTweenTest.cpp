/*
 * Plays path tweens on one object and checks where it stands after a counted number of frames. A
 * test starts a path on the transform made in SetUp, advances time with Step, where 60 frames make
 * one second, and compares the position with a value worked out by hand or read from a
 * TweenPathShape. The tween adds the object's own position as the start of the path, so the points
 * passed in are the ones still to be reached.
 */
#include "engine/tween/PathTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class PathTweenTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _go = GameObject::Create("Hand");
    }
    Transform& T() { return _go->transform(); }

    Ptr<GameObject> _go;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(PathTweenTest, ALinearPathSpreadsItsTimeOverItsLength) {
    // 1 unit along x, then 3 units along y: a quarter of the time reaches the corner.
    TweenLocalPath(T(), {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    Step(15);
    ExpectNear(T().localPosition(), {1, 0, 0}, 1e-3f);
    // Frame 45 is 0.75 of the time and so 3 of the 4 units: 1 along x and 2 up y. Equal time for
    // both segments would give y 1.5 here.
    Step(30);
    ExpectNear(T().localPosition(), {1, 2, 0}, 1e-3f);
    Step(15);
    ExpectNear(T().localPosition(), {1, 3, 0}, 1e-5f);
}

TEST_F(PathTweenTest, ACurvedPathPassesThroughEveryPointAndEndsOnTheLast) {
    const std::vector<Vector3> points{{0, 0, 0}, {2, 2, 0}, {4, 0, 1}, {6, 2, 0}};
    const TweenPathShape shape(points, PathType::CatmullRom, 10);
    // Every waypoint lies on the curve: some fraction of the length reaches it.
    for (const Vector3& point : points) {
        float best = 1e9f;
        // The samples lie about 0.005 units apart on a curve some 9 units long, so the nearest one
        // falls well within 1e-2 if the curve passes through the point.
        for (int i = 0; i <= 2000; ++i)
            best = std::min(best, Distance(shape.At(static_cast<float>(i) / 2000), point));
        EXPECT_LT(best, 1e-2f) << point.x;
    }
    EXPECT_GT(shape.Length(), 6.0f);  // longer than the straight line between the ends

    T().SetLocalPosition(points.front());
    bool done = false;
    // The first point is left out because the object already stands on it. The tween then follows
    // the same four-point curve as shape, and the two can be compared at half the length.
    TweenLocalPath(T(), {points.begin() + 1, points.end()}, 2, PathType::CatmullRom, 10)
        .SetEase(Ease::Linear)
        .OnComplete([&] { done = true; });
    Step(60);
    ExpectNear(T().localPosition(), shape.At(0.5f), 1e-2f);
    Step(60);
    EXPECT_TRUE(done);
    ExpectNear(T().localPosition(), points.back(), 1e-5f);
}

TEST_F(PathTweenTest, AWorldPathStartsWhereTheObjectStandsAfterTheDelay) {
    auto parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    T().SetParent(Ptr<Transform>(&parent->transform()), false);
    TweenPath(T(), {{10, 4, 0}}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(15);
    T().SetPosition({10, 2, 0});  // moved by someone else before the tween starts
    // Frame 60 is 30 frames past the 30-frame delay, halfway from y 2 to 4. A start taken when the
    // tween was made would give 2 instead of 3.
    Step(45);
    ExpectNear(T().position(), {10, 3, 0}, 1e-2f);
    Step(30);
    ExpectNear(T().position(), {10, 4, 0}, 1e-5f);
    ExpectNear(T().localPosition(), {0, 4, 0}, 1e-5f);
}

TEST_F(PathTweenTest, AnEndlessLoopStartsAgainFromTheFirstPoint) {
    TweenLocalPath(T(), {{0, 1, 0}, {0, 1, 1}}, 1, PathType::CatmullRom).SetEase(Ease::Linear).SetLoops(-1);
    Step(59);
    ExpectNear(T().localPosition(), {0, 1, 1}, 0.05f);
    // Frame 61 is one frame into the second loop, about 1/60 of a path roughly 2 units long.
    Step(2);
    EXPECT_LT(glm::length(T().localPosition()), 0.1f);
    Step(600);
    EXPECT_TRUE(Tweens::IsTweening(T()));
    Tweens::Kill(T());
    EXPECT_FALSE(Tweens::IsTweening(T()));
}

TEST_F(PathTweenTest, BadPathsWarnAndMoveNothing) {
    EXPECT_FALSE(TweenLocalPath(T(), {}, 1).IsActive());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(TweenLocalPath(T(), {{1, 0, 0}, {nan, 0, 0}}, 1).IsActive());
    EXPECT_FALSE(TweenLocalPath(T(), {{1, 0, 0}}, -1).IsActive());
    EXPECT_EQ(_log.Count(LogType::Warning), 3);
    // Points that repeat the start give a path of no length: the object stays put.
    T().SetLocalPosition({2, 2, 2});
    TweenLocalPath(T(), {{2, 2, 2}, {2, 2, 2}}, 0.5f, PathType::CatmullRom);
    Step(40);
    // The tolerance is zero, so a NaN from dividing by the path's zero length fails here just as a
    // small drift does.
    ExpectNear(T().localPosition(), {2, 2, 2}, 0);
    // A resolution below one still measures the curve.
    EXPECT_GT(TweenPathShape({{0, 0, 0}, {1, 0, 0}}, PathType::CatmullRom, -5).Length(), 0.99f);
}

TEST_F(PathTweenTest, DestroyingTheObjectEndsThePathWithoutCallingBack) {
    bool completed = false;
    TweenLocalPath(T(), {{5, 0, 0}}, 1).OnComplete([&] { completed = true; });
    Step(10);
    Destroy(_go.get());
    Step(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

}  // namespace
}  // namespace engine
