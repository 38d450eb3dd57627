/*
 * Checks the timing of the coroutine helpers and the life of their handles by stepping the engine
 * by hand with chosen frame times. A routine runs its first part at launch, before the next Step,
 * so many expected counts are one higher than the frames stepped. Continuations are counted to
 * show that they run once on a normal end and not at all after a stop, a deactivated owner or a
 * destroyed one.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Objects.h"
#include "tests/support/EngineTest.h"
#include "toolkit/routines/CoroutinesEx.h"

namespace Quarn {
namespace {

using engine::Vector3;
using testing::ElementsAre;
using testing::FloatEq;

class Owner : public engine::Behaviour {};

class RoutinesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _go = engine::GameObject::Create("owner");
        _owner = _go->AddComponent<Owner>();
    }
    engine::Ptr<engine::GameObject> _go;
    engine::Ptr<Owner> _owner;
};

TEST_F(RoutinesTest, PositionLerpClampsTheLastStepAndEndsOnTheFollowingFrame) {
    Step(1, 0.25f);  // the launching frame's delta is a quarter second too
    auto target = engine::GameObject::Create("target");
    std::vector<float> xs;
    int ends = 0;
    auto h = CoroutinesEx::DoLerpPosition(_owner, engine::Ptr<engine::Transform>(target->transform()), 1.0f,
                                          Vector3{0, 0, 0}, Vector3{4, 0, 0});
    h->ContinueWith([&] { ++ends; });
    // The launch has already applied one quarter of the way, x = 4 * 0.25 = 1, before any step of
    // the loop.
    xs.push_back(target->transform().position().x);
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.25f);
        xs.push_back(target->transform().position().x);
        EXPECT_TRUE(h->IsRunning()) << i;
    }
    // The fourth value is reached at exactly 1 s, but the routine goes on for another frame. That
    // frame's fraction of 1.25 is clamped, which gives the second 4, and the end comes one frame
    // later.
    EXPECT_THAT(xs, ElementsAre(FloatEq(1), FloatEq(2), FloatEq(3), FloatEq(4), FloatEq(4)));
    EXPECT_EQ(ends, 0);
    Step(1, 0.25f);
    EXPECT_FALSE(h->IsRunning());
    EXPECT_EQ(ends, 1);
    // Further frames must not run the continuation again.
    Step(3, 0.25f);
    EXPECT_EQ(ends, 1);
}

TEST_F(RoutinesTest, CustomLerpSeesTheUnclampedFraction) {
    Step(1, 0.25f);
    std::vector<float> ts;
    auto h = CoroutinesEx::DoCustomLerp(_owner, 1.0f,
                                        std::function<void(float)>([&](float t) { ts.push_back(t); }));
    Step(6, 0.25f);
    // Five calls come from the launch and four steps; the fifth step ends the routine without a
    // call. The last value passes 1, so a callback that needs a limit must clamp it itself.
    EXPECT_THAT(ts,
                ElementsAre(FloatEq(0.25f), FloatEq(0.5f), FloatEq(0.75f), FloatEq(1.0f), FloatEq(1.25f)));
    EXPECT_FALSE(h->IsRunning());

    ts.clear();
    CoroutinesEx::DoCustomLerp(_owner, 1.0f, std::function<void(float)>([&](float t) { ts.push_back(t); }));
    // With this frame time the fraction never lands on 1: the launch still sees the earlier 0.25 s
    // frame, and eleven steps later it is 0.25 + 11 * 0.07 = 1.02.
    Step(40, 0.07f);
    ASSERT_FALSE(ts.empty());
    EXPECT_GT(ts.back(), 1.0f);
}

TEST_F(RoutinesTest, StopEndsWithoutContinuationAndRelaunchIsIgnoredWhileRunning) {
    int ends = 0;
    auto h = CoroutinesEx::DoWait(_owner, 1.0f);
    h->ContinueWith([&] { ++ends; });
    const auto first = h->ActiveCoroutine();
    // A second launch while running must keep the same coroutine and not restart the wait.
    h->Launch();
    EXPECT_EQ(h->ActiveCoroutine(), first);
    h->Stop();
    EXPECT_FALSE(h->IsRunning());
    // Two seconds pass, twice the stopped wait, so a continuation left behind would have run by
    // now.
    Step(120, 1.0f / 60);
    EXPECT_EQ(ends, 0);
}

TEST_F(RoutinesTest, WaitFramesEndsOnTheThirdFrameAfterLaunch) {
    int ends = 0;
    auto h = CustomCoroutine::Create(_owner);
    h->SetRoutine(CustomCoroutine::DoWaitFrames(3)).ContinueWith([&] { ++ends; }).Launch();
    Step(2);
    EXPECT_TRUE(h->IsRunning());
    Step(1);
    EXPECT_FALSE(h->IsRunning());
    EXPECT_EQ(ends, 1);
}

TEST_F(RoutinesTest, DoForYieldsEachReturnedWait) {
    int steps = 0, ends = 0;
    auto h = CustomCoroutine::Create(_owner);
    h->SetRoutine(CustomCoroutine::DoFor(3,
                                         [&]() -> RoutineWait {
                                             ++steps;
                                             return engine::WaitForSeconds(0.5f);
                                         }))
        .ContinueWith([&] { ++ends; })
        .Launch();
    // The body's first call happens inside Launch, with no frame stepped.
    EXPECT_EQ(steps, 1);
    Step(30, 1.0f / 60);
    // Thirty frames add up to the half second only nearly, because of rounding; the two extra ones
    // make sure that the wait is over, yet stay far from the next.
    Step(2, 1.0f / 60);
    EXPECT_EQ(steps, 2);
    // Eighty frames are about 1.33 s, enough for two more waits of half a second.
    Step(80, 1.0f / 60);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(h->IsRunning());
}

// The owner's object going inactive or away drops its routines; the handle must see that.
TEST_F(RoutinesTest, RoutineDroppedWithItsOwnerReportsNotRunningAndRelaunchesFresh) {
    int ends = 0, frames = 0;
    auto h = CustomCoroutine::Create(_owner);
    h->SetRoutine(CustomCoroutine::DoFor(4,
                                         [&] {
                                             ++frames;
                                             return RoutineWait{};
                                         }))
        .ContinueWith([&] { ++ends; })
        .Launch();
    Step(1);
    ASSERT_TRUE(h->IsRunning());
    _go->SetActive(false);
    // The handle must report this at once, without a step in between.
    EXPECT_FALSE(h->IsRunning());
    EXPECT_EQ(ends, 0);

    _go->SetActive(true);
    // The first run has already counted its launch and one step, so the counter is cleared to
    // measure the new run alone.
    frames = 0;
    h->Launch();  // a fresh body: all four steps again
    EXPECT_TRUE(h->IsRunning());
    // The launch makes the first call and three steps make the others; the remaining steps leave
    // room for the end. The continuation set before the first launch still applies.
    Step(5);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(ends, 1);

    h->Launch();
    engine::Destroy(_go);
    Step(1);
    EXPECT_FALSE(h->IsRunning());
    EXPECT_EQ(ends, 1);
}

TEST_F(RoutinesTest, RotationAndScaleLerpsLandExactlyOnTheirEnds) {
    auto target = engine::GameObject::Create("target");
    engine::Ptr<engine::Transform> t(target->transform());
    const auto to = engine::Euler(0, 90, 0);
    CoroutinesEx::DoLerpRotationLocal(_owner, t, 0.5f, to);
    CoroutinesEx::DoLerpScaleLocal(_owner, t, 0.5f, Vector3{2, 2, 2});
    // Both lerps run on one owner and transform together, and one second is twice their duration.
    Step(60, 1.0f / 60);
    EXPECT_LT(engine::Angle(t->localRotation(), to), 0.01f);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
    // Halfway between the two rotations the normalised lerp gives half the angle, 90 / 2 = 45
    // degrees.
    const auto half = Nlerp(engine::kIdentity, to, 0.5f);
    EXPECT_NEAR(engine::Angle(engine::kIdentity, half), 45.0f, 0.1f);
}

TEST_F(RoutinesTest, NonPositiveDurationsLandOnTheEndAtOnceEvenOnAPausedFrame) {
    Step(1, 0.0f);  // a paused frame: 0 / 0 must not reach the transform
    auto target = engine::GameObject::Create("target");
    engine::Ptr<engine::Transform> t(target->transform());
    for (const float duration : {0.0f, -1.0f}) {
        int ends = 0;
        std::vector<float> ts;
        auto h = CoroutinesEx::DoLerpPosition(_owner, t, duration, Vector3{0, 0, 0}, Vector3{4, 0, 0});
        h->ContinueWith([&] { ++ends; });
        auto c = CoroutinesEx::DoCustomLerp(_owner, duration,
                                            std::function<void(float)>([&](float v) { ts.push_back(v); }));
        // No time passes in these steps, so the routines can't finish by adding up frame times and
        // must handle the duration itself.
        Step(2, 0.0f);
        EXPECT_EQ(t->position(), (Vector3{4, 0, 0})) << duration;
        EXPECT_FALSE(h->IsRunning()) << duration;
        EXPECT_FALSE(c->IsRunning()) << duration;
        EXPECT_EQ(ends, 1) << duration;
        ASSERT_EQ(ts.size(), 1u) << duration;
        // The callback gets one finite value above 1, in line with the last value of an ordinary
        // lerp.
        EXPECT_TRUE(std::isfinite(ts[0]) && ts[0] > 1.0f) << duration;
        // Moving the target back makes the second duration prove that it reaches the end by
        // itself.
        t->SetPosition(Vector3{0, 0, 0});
    }
}

}  // namespace
}  // namespace Quarn
