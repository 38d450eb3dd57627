/*
 * Drives the tweener frame by frame and checks what reaches the objects, the callbacks and the
 * log. A test makes a tween, usually on the object from SetUp, shapes it with chained setters and
 * calls Step, where 60 frames make one second unless a frame time is given. Moves and spins
 * without callbacks take a shorter way through the tweener's update, so several tests hold that
 * way to the same rules, one of them by running each spin both with and without an OnUpdate. The
 * last test needs no engine and compares two Euler conversions bit by bit.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class TweenTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _go = GameObject::Create("Mover");
    }
    Transform& T() { return _go->transform(); }
    float X() { return T().position().x; }

    Ptr<GameObject> _go;
};

TEST_F(TweenTest, PositionFollowsTheEaseOverTime) {
    TweenMove(T(), {2, 0, 0}, 1).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(X(), 1.0f, 1e-3f);
    Step(30);
    EXPECT_NEAR(X(), 2.0f, 1e-5f);
    // A finished tween is killed by default, so it leaves the count by itself. Tests that look at
    // a tween after its end switch this off with SetAutoKill(false).
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, DefaultEaseIsTheDocumentedConstant) {
    TweenLocalMoveY(T(), 1, 1);
    Step(30);
    // The expected value is computed from kDefaultEase, so the test still holds when the constant
    // is changed; it fails only if a new tween uses some other ease.
    EXPECT_NEAR(T().localPosition().y, EaseValue(kDefaultEase, 0.5f), 1e-3f);
}

TEST_F(TweenTest, AxisTweensLeaveOtherAxesToOtherWriters) {
    T().SetPosition({5, 1, 7});
    TweenMoveY(T(), 3, 1).SetEase(Ease::Linear);
    Step(30);
    // Another writer moves x and z in mid-tween and hands y back as it is. The next step may write
    // y only: a tween that wrote the whole position would put x back to 5 and z to 7.
    T().SetPosition({9, T().position().y, 9});
    Step(1);
    EXPECT_FLOAT_EQ(T().position().x, 9);
    EXPECT_FLOAT_EQ(T().position().z, 9);
    EXPECT_NEAR(T().position().y, 1 + 2 * 31.0f / 60, 1e-3f);
}

TEST_F(TweenTest, CallbacksFireInOrderAfterTheDelay) {
    std::vector<std::string> calls;
    int updates = 0;
    TweenScale(T(), 2.0f, 0.5f)
        .SetDelay(0.25f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // The delay of 0.25 s is 15 frames. After 14 of them neither a callback nor the scale may have
    // moved; the 15th starts the tween.
    Step(14);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(T().localScale().x, 1);
    Step(1);
    // ASSERT stops the test here if the start was missed or came with other calls, before the full
    // order is compared.
    ASSERT_EQ(calls.size(), 1u);
    Step(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FLOAT_EQ(T().localScale().y, 2);
    // Frame 15 updates with no time elapsed and frames 16 to 45 cover the 0.5 s. The remaining 30
    // frames stepped must add nothing, since the tween is dead by then.
    EXPECT_EQ(updates, 31);  // the start frame and 30 more
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float at, expectedX;
        bool complete;
    };
    // One loop moves x from 0 to 1 in 1 s. At 1.25 s a Yoyo is a quarter of the way back, at 0.75;
    // at 2.5 s an Incremental loop has added two whole units and half of a third. A Yoyo ends at 0
    // after an even number of loops and at 1 after an odd one.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.5f, 0.5f, false},    {LoopType::Restart, 2, 2.5f, 1.0f, true},
        {LoopType::Yoyo, 2, 1.25f, 0.75f, false},     {LoopType::Yoyo, 2, 2.5f, 0.0f, true},
        {LoopType::Yoyo, 3, 3.5f, 1.0f, true},        {LoopType::Incremental, 3, 2.5f, 2.5f, false},
        {LoopType::Incremental, 3, 4.0f, 3.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " x" << c.loops << " @" << c.at);
        // The tween starts from where the object stands, so each case must undo what the one
        // before it left.
        T().SetPosition({0, 0, 0});
        int steps = 0;
        // Without SetAutoKill(false) the finished cases would already be dead when IsComplete is
        // asked. The tween then has to be killed by hand at the end of the case, or it would live
        // on into the next one.
        Tween t = TweenMoveX(T(), 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).SetAutoKill(false);
        t.OnStepComplete([&] { ++steps; });
        Step(static_cast<int>(c.at * 60 + 0.5f));
        EXPECT_NEAR(X(), c.expectedX, 2e-3f);
        EXPECT_EQ(t.IsComplete(), c.complete);
        // A finished tween reports each of its loops once, the last included. A running one has
        // reported the whole seconds only: 2 at 2.5 s.
        EXPECT_EQ(steps, c.complete ? c.loops : static_cast<int>(c.at));
        t.Kill();
    }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledById) {
    // As an orientation, 360 degrees equals the start, so a blend between the two orientations
    // would not turn at all. Here the angles themselves must be followed, which gives 180 after 5
    // of the 10 seconds.
    Tween t = TweenLocalRotate(T(), {0, 0, 360}, 10, RotateMode::EulerPath)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1)
                  .SetId("LightRotate_win");
    Step(60 * 5);
    EXPECT_NEAR(T().localEulerAngles().z, 180, 0.05f);
    Step(60 * 10);
    EXPECT_TRUE(t.IsActive());
    // Kill returns how many tweens it ended. The second call finds nothing under the id and
    // returns 0.
    EXPECT_EQ(Tweens::Kill("LightRotate_win"), 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::Kill("LightRotate_win"), 0);
}

TEST_F(TweenTest, AddedWorldTurnsAddToTheCurrentRotation) {
    T().SetRotation(Euler(0, 30, 0));
    TweenRotate(T(), {0, 360, 0}, 2, RotateMode::AddWorld)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Step(30);
    EXPECT_NEAR(T().eulerAngles().y, 30 + 90, 0.05f);
    // Another 120 frames are exactly one 2 s loop. The angle must come out the same, which shows
    // that the turn carries on over the loop's end without a jump.
    Step(120);
    EXPECT_NEAR(T().eulerAngles().y, 30 + 90, 0.05f);
}

TEST_F(TweenTest, FastRotationTakesTheShortWay) {
    T().SetRotation(Euler(0, 350, 0));
    TweenRotate(T(), {0, 10, 0}, 1).SetEase(Ease::Linear);
    Step(30);
    // The short way from 350 to 10 passes 0 at half time; the long way would pass 180. DeltaAngle
    // is used because 359.99 and 0.01 are both close to 0 here but far apart as plain numbers.
    EXPECT_NEAR(Mathf::DeltaAngle(T().eulerAngles().y, 0), 0, 0.05f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    bool completed = false;
    TweenMoveX(T(), 4, 1).OnComplete([&] { completed = true; });
    TweenScale(T(), 3.0f, 1);
    Step(10);
    const float x = X();
    // A plain kill leaves the object where it is and does not call OnComplete; the count of 2
    // covers the move and the scale.
    EXPECT_EQ(KillTweens(T()), 2);
    Step(10);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_FALSE(completed);

    TweenMoveX(T(), 4, 1).OnComplete([&] { completed = true; });
    Step(10);
    // With true, the tween jumps to its end value and calls OnComplete inside this call, so both
    // are checked without another step.
    EXPECT_EQ(KillTweens(T(), true), 1);
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Tweens::IsTweening(T()));
}

// Killing an object's tweens reaches the tweens of its components, and only that object's.
TEST_F(TweenTest, KillByGameObjectStopsItsComponentsTweens) {
    struct Gauge : Behaviour {
        float value = 0;
    };
    auto gauge = _go->AddComponent<Gauge>();
    auto other = GameObject::Create("Other");
    TweenMoveX(T(), 4, 1);
    // The target is the component, not the object or its transform. Calls that take the game
    // object must still find this tween, which makes 2 together with the move; the tween on Other
    // is not counted.
    Tweens::To(
        gauge.get(), [&] { return gauge->value; }, [&](float v) { gauge->value = v; }, 1.0f, 1.0f);
    TweenMoveX(other->transform(), 4, 1);
    Step(10);
    EXPECT_TRUE(Tweens::IsTweening(*_go));
    EXPECT_EQ(Tweens::Pause(*_go), 2);
    EXPECT_EQ(Tweens::Play(*_go), 2);
    EXPECT_EQ(KillTweens(*_go), 2);
    const float value = gauge->value;
    Step(10);
    EXPECT_FLOAT_EQ(gauge->value, value);
    EXPECT_FALSE(Tweens::IsTweening(*_go));
    EXPECT_TRUE(Tweens::IsTweening(other->transform()));
    EXPECT_EQ(KillTweens(*_go), 0);
}

// Moves without callbacks take a short way through the update; it must keep every rule.
TEST_F(TweenTest, CallbackFreeMovesKeepPauseDeathAndLateCallbacks) {
    auto other = GameObject::Create("Other");
    Tween a = TweenMoveX(T(), 4, 1).SetEase(Ease::Linear);
    Tween b = TweenLocalMoveY(other->transform(), 2, 1).SetEase(Ease::Linear);
    Step(15);
    EXPECT_NEAR(X(), 1, 1e-4f);
    a.Pause();
    Step(15);
    EXPECT_NEAR(X(), 1, 1e-4f);
    a.Play();
    int updates = 0;
    // The move has been running without callbacks up to here. Setting one now must take it off the
    // short way from the next frame on, so all 15 frames are counted.
    a.OnUpdate([&] { ++updates; });  // set after the start: still heard
    Step(15);
    EXPECT_EQ(updates, 15);
    EXPECT_NEAR(X(), 2, 1e-4f);
    Destroy(other);
    Step(2);
    EXPECT_FALSE(b.IsActive());
    // The move has played 30 of its 60 frames before the destroy. The 2 frames after it and these
    // 30 carry it past its end.
    Step(30);
    EXPECT_NEAR(X(), 4, 1e-5f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsWithoutCallingBack) {
    int calls = 0;
    Tween t = TweenMoveX(T(), 4, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
        ++calls;
    });
    Step(5);
    // The count is taken just before the destroy. After it even OnKill must stay silent, although
    // a tween that ends by itself does call it.
    const int before = calls;
    Destroy(_go);
    Step(1);
    EXPECT_FALSE(t.IsActive());
    Step(120);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TweenTest, GenericTweenOnADestroyedHolderStops) {
    auto holder = GameObject::Create("Holder");
    float value = 0;
    // The holder decides only how long the tween lives; the number being tweened is a local that
    // outlives it. A write after the holder's death would therefore show as a value above 5.
    Tweens::To(
        holder.get(), [&] { return value; }, [&](float v) { value = v; }, 10, 1)
        .SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(value, 5, 0.02f);
    DestroyImmediate(holder.get());
    Step(30);
    EXPECT_NEAR(value, 5, 0.02f);
}

TEST_F(TweenTest, BadRequestsWarnAndMoveNothing) {
    Tween t = TweenMoveX(T(), 4, -1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(_log.Contains("invalid duration"));
    // The refused request still returns a handle, so a chain of setters written without a check
    // goes through and does nothing.
    t.SetEase(Ease::InQuad).OnComplete([] {}).Kill();  // a dead handle is harmless
    auto doomed = GameObject::Create("Doomed");
    Destroy(doomed);
    // No step has passed since Destroy, yet the request is already refused. An object counts as
    // destroyed for the tweener from the call on.
    EXPECT_FALSE(TweenMove(doomed->transform(), {1, 1, 1}, 1).IsActive());
    EXPECT_TRUE(_log.Contains("the target was destroyed"));
    Step(60);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    bool done = false;
    TweenScale(T(), 0.0f, 0).OnComplete([&] { done = true; });
    // Creating the tween changes nothing yet: the end value and OnComplete both come with the
    // first update, and a length of 0 must not end in a division by zero.
    Step(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(T().localScale().x, 0);
}

TEST_F(TweenTest, FixedStepTweensAdvanceByTheFixedStep) {
    Tween t = TweenMoveX(T(), 1, 1).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
    // The numbers follow from a fixed step of 0.02 s: a frame of 0.05 s holds two of them and
    // leaves 0.01 s over. The next frame of 0.01 s fills that up to the third step, so x goes from
    // 0.04 to 0.06.
    Step(1, 0.05f);  // two fixed steps
    EXPECT_NEAR(X(), 0.04f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(), 0.04f, 1e-5f);
    Step(1, 0.01f);  // the remainder makes a third
    EXPECT_NEAR(X(), 0.06f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    auto other = GameObject::Create("Other");
    TweenMoveX(T(), 1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) takes this tween off the scaled clock, so it gets halfway in 30 frames while
    // the first one stands still.
    TweenMoveX(other->transform(), 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_NEAR(other->transform().position().x, 0.5f, 1e-3f);
    // The time scale is set through a static call, not on this test's objects, so it is put back
    // before the test ends. The checks above are EXPECTs, so this line runs even when one fails.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    Tween t =
        TweenMove(T(), {0, 3, 4}, 10).SetSpeedBased().SetEase(Ease::Linear);  // 5 units at 10 per second
    // For a speed-based tween the 10 above is a speed. The duration, 5 / 10 = 0.5 s, is read after
    // one step, once the tween has started and its distance is known.
    Step(1);
    EXPECT_NEAR(t.Duration(), 0.5f, 1e-5f);
    Step(29);
    EXPECT_NEAR(T().position().y, 3, 1e-4f);
}

TEST_F(TweenTest, RelativeAndFromValues) {
    T().SetLocalPosition({1, 1, 1});
    TweenLocalMove(T(), {0, 2, 0}, 1).SetRelative().SetEase(Ease::Linear);
    Step(60);
    EXPECT_NEAR(T().localPosition().y, 3, 1e-4f);
    // From swaps the ends: the scale starts at the given 0 and runs to the 1 it had. One frame in
    // it is 1/60, not 59/60.
    TweenScale(T(), 0.0f, 1).From().SetEase(Ease::Linear);
    Step(1);
    EXPECT_NEAR(T().localScale().x, 1.0f / 60, 1e-4f);
}

TEST_F(TweenTest, CurveEaseAndAnEmptyCurve) {
    // The curve reaches 1 at half time with flat tangents and stays there, so the move must
    // already be at its end value after 30 of 60 frames.
    AnimationCurve steep({Keyframe{0, 0, 0, 0}, Keyframe{0.5f, 1, 0, 0}, Keyframe{1, 1, 0, 0}});
    TweenMoveX(T(), 2, 1).SetEase(steep);
    Step(30);
    EXPECT_NEAR(X(), 2, 1e-3f);
    // The first move still has half its time to run. It would keep writing x and hide what the
    // second one does.
    KillTweens(T());
    T().SetPosition({0, 0, 0});
    TweenMoveX(T(), 2, 1).SetEase(AnimationCurve{});
    Step(30);
    EXPECT_FLOAT_EQ(X(), 0);
    // An empty curve holds the move at its start and warns once, not on each of the 30 frames.
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
}

TEST_F(TweenTest, PauseAndPlay) {
    Tween t = TweenMoveX(T(), 1, 1).SetEase(Ease::Linear);
    Step(15);
    t.Pause();
    Step(30);
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
    EXPECT_FALSE(t.IsPlaying());
    // Play by target must find a paused tween too. The move goes on from 0.25, and the 30 paused
    // frames are not made up for.
    Tweens::Play(T());
    Step(15);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

TEST_F(TweenTest, RestartGoesBackToTheStart) {
    Tween t = TweenMoveX(T(), 1, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Step(90);
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    // Restart writes the start value at once, before any step. It is the start taken at first, 0,
    // not the 1 where the object stands now.
    EXPECT_FLOAT_EQ(X(), 0);
    Step(30);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

TEST_F(TweenTest, PunchShakeAndJumpEndWhereTheyShould) {
    T().SetLocalPosition({1, 2, 3});
    bool moved = false;
    // A punch ends where it began, so the end position alone would also pass for a tween that did
    // nothing. The flag records that y moved on the way.
    TweenPunchPosition(T(), {0, 1, 0}, 0.5f).OnUpdate([&] { moved |= T().localPosition().y != 2; });
    Step(40);
    EXPECT_TRUE(moved);
    EXPECT_NEAR(T().localPosition().y, 2, 1e-5f);

    float maxOffset = 0;
    TweenShakePosition(T(), 0.5f, 0.3f).OnUpdate([&] {
        maxOffset = std::max(maxOffset, glm::length(T().localPosition() - Vector3(1, 2, 3)));
    });
    Step(40);
    EXPECT_GT(maxOffset, 0.01f);
    // The strength of 0.3 bounds each axis, so the longest offset is 0.3 times the square root of
    // 3, about 0.52.
    EXPECT_LE(maxOffset, 0.3f * 1.7321f + 1e-4f);
    EXPECT_NEAR(glm::length(T().localPosition() - Vector3(1, 2, 3)), 0, 1e-5f);

    float peak = 0;
    // The jump starts at y 2, where the punch and the shake have to leave the object. With a
    // height of 2 its peak is 4, reached at half time.
    TweenJump(T(), {5, 2, 3}, 2, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
        peak = std::max(peak, T().position().y);
    });
    Step(60);
    EXPECT_NEAR(peak, 4, 0.01f);
    EXPECT_NEAR(T().position().x, 5, 1e-4f);
    EXPECT_NEAR(T().position().y, 2, 1e-4f);
}

TEST_F(TweenTest, SpiralExpandsAroundItsAxis) {
    TweenSpiral(T(), 2, Vec3::up, SpiralMode::Expand, 1, 10, 1).SetEase(Ease::Linear);
    Step(60);
    const Vector3 p = T().localPosition();
    // The axis is y, so the radius lies in the xz plane and the depth along y. Frame 60 is the
    // middle of the 2 s.
    EXPECT_NEAR(glm::length(Vector2(p.x, p.z)), 1, 1e-3f);  // speed 1 for 1 s
    EXPECT_NEAR(p.y, 0.5f, 1e-3f);                          // half the depth
    KillTweens(T());
    T().SetLocalPosition({0, 0, 0});
    TweenSpiral(T(), 2, Vec3::up, SpiralMode::ExpandThenContract, 1, 10, 0).SetEase(Ease::Linear);
    // This mode comes back to the axis at the end, and with a depth of 0 nothing is left along y,
    // so the whole position is near the start.
    Step(120);
    EXPECT_NEAR(glm::length(T().localPosition()), 0, 1e-3f);
}

TEST_F(TweenTest, ColourAlphaTweenLeavesTheRgbToOthers) {
    Color c{0.2f, 0.4f, 0.6f, 1};
    Tweens::ToAlpha(
        nullptr, [&] { return c; }, [&](Color v) { c = v; }, 0, 1)
        .SetEase(Ease::Linear);
    Step(30);
    // Red is changed from outside in mid-tween. The setter takes a whole colour, so the tween must
    // fill in the current red; a colour remembered from its start would bring 0.2 back.
    c.r = 0.9f;
    Step(15);
    EXPECT_FLOAT_EQ(c.r, 0.9f);
    EXPECT_NEAR(c.a, 0.25f, 1e-3f);
    Color d = Color::Black();
    Tweens::To(
        nullptr, [&] { return d; }, [&](Color v) { d = v; }, Color::White(), 1)
        .SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(d.g, 0.5f, 1e-3f);
}

TEST_F(TweenTest, KillingInsideItsOwnCallbackIsSafe) {
    Tween t;
    int updates = 0;
    // The handle is declared first so that the callback can capture it by reference. By the third
    // update it holds the running tween, which is then killed while its own callback is on the
    // stack.
    t = TweenMoveX(T(), 1, 1).OnUpdate([&] {
        if (++updates == 3) t.Kill();
    });
    Step(10);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndLeaveTheTweenerInOrder) {
    int completed = 0;
    // These tweens last 3 frames each, and the three that throw are made before the one that
    // counts. An exception that left the update loop would cost that last one its completion.
    TweenScale(T(), 2.0f, 0.05f).OnComplete([] { throw std::runtime_error("complete boom"); });
    TweenMoveX(T(), 1, 0.05f).OnUpdate([] { throw std::runtime_error("update boom"); });
    float value = 0;
    Tweens::To(
        _go.get(), [&] { return value; }, [](float) { throw std::runtime_error("setter boom"); }, 1.0f,
        0.05f);
    TweenScale(T(), 2.0f, 0.05f).OnComplete([&] { ++completed; });
    EXPECT_NO_THROW(Step(10));
    EXPECT_EQ(completed, 1) << "a throwing callback must not stop the tweens after it";
    EXPECT_TRUE(_log.Contains("A tween callback threw: complete boom"));
    EXPECT_TRUE(_log.Contains("A tween callback threw: update boom"));
    EXPECT_TRUE(_log.Contains("A tween's setter threw: setter boom"));
    // Later tweens still run: nothing was left half done.
    TweenScale(T(), 3.0f, 0.05f).OnComplete([&] { ++completed; });
    Step(10);
    EXPECT_EQ(completed, 2);
    EXPECT_NEAR(T().localScale().x, 3.0f, 1e-5f);
}

TEST_F(TweenTest, CompletionCallbackCanChainTheNextTween) {
    // Two colour states that call each other for as long as their object lives.
    int flips = 0;
    // Both functions are declared before either gets a body because each calls the other. They are
    // captured by reference, so the first call has to wait until both are set.
    std::function<void()> toEnd, toStart;
    toEnd = [&] {
        TweenScale(T(), 2.0f, 0.35f).OnComplete([&] {
            ++flips;
            toStart();
        });
    };
    toStart = [&] {
        TweenScale(T(), 1.0f, 0.35f).OnComplete([&] {
            ++flips;
            toEnd();
        });
    };
    toEnd();
    Step(60 * 2);
    // A step of 0.35 s is 21 frames, so five flips need 105 of the 120, with room for a frame lost
    // at each change.
    EXPECT_GE(flips, 5);
    Destroy(_go);
    Step(2);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, PoolIsReusedAfterKills) {
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i)
            TweenMoveX(T(), 1, 0.1f);
        KillTweens(T());
        Step(1);
    }
    // Without reuse the three rounds would need 300 slots. The limit of 100 holds only if the
    // killed tweens of one round serve the next.
    EXPECT_LE(Tweener::Instance().poolSize(), 100u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A plain move keeps its transform between frames; an object freed from another tween's callback in
// the same pass, its slot taken by a new object, must not be written through that kept transform.
TEST_F(TweenTest, PlainMoveOfAnObjectFreedMidPassNeverTouchesItsSlotsNewOwner) {
    auto victim = GameObject::Create("Victim");
    std::vector<Ptr<GameObject>> newcomers;
    bool freed = false;
    TweenMoveX(T(), 4, 1).OnUpdate([&] {
        // The first frames pass untouched so that the plain move has started and holds its
        // transform before the object is freed.
        if (freed || Time::frameCount() < 3) return;
        freed = true;
        DestroyImmediate(victim.get());
        // Several objects are made at once so that one of them is likely to take the freed slot.
        // They start at y 0, so a write through the old transform would show as another height.
        for (int i = 0; i < 4; ++i)
            newcomers.push_back(GameObject::Create("Newcomer"));
    });
    Tween plain = TweenMoveY(victim->transform(), 7, 1).SetEase(Ease::Linear);
    Step(10);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(plain.IsActive());
    for (const auto& n : newcomers) {
        ASSERT_NE(n, nullptr);
        EXPECT_FLOAT_EQ(n->transform().position().y, 0.0f);
    }
    EXPECT_EQ(_log.Problems(), 0);
}


// Callback-free spins take the short way too: frame by frame, across loop ends and to the last
// loop's end, they must turn exactly as a spin that goes the long way (one with an update callback).
TEST_F(TweenTest, SpinsTheShortWayTurnToTheBitAsTheLongWay) {
    struct Case {
        RotateMode mode;
        LoopType loop;
        int loops;
        Ease ease;
        bool world;
        float delay;
    };
    const Case cases[] = {
        {RotateMode::AddWorld, LoopType::Incremental, -1, Ease::Linear, true, 0},
        {RotateMode::AddWorld, LoopType::Restart, -1, Ease::Linear, true, 0.1f},
        {RotateMode::AddLocal, LoopType::Yoyo, -1, Ease::InOutSine, false, 0},
        {RotateMode::AddLocal, LoopType::Incremental, 3, Ease::OutBack, true, 0},
        {RotateMode::AddWorld, LoopType::Yoyo, 2, Ease::InQuad, false, 0.25f},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        auto parent = GameObject::Create("Parent");
        parent->transform().SetRotation(Euler(10, 20, 30));
        // The turned and unevenly scaled parent makes world and local axes differ, so a mix-up
        // between the two kinds of spin cannot cancel out.
        parent->transform().SetLocalScale({1, 2, 1});
        auto shortWay = GameObject::Create("Short");
        auto longWay = GameObject::Create("Long");
        for (GameObject* g : {shortWay.get(), longWay.get()}) {
            g->transform().SetParent(Ptr<Transform>(&parent->transform()), false);
            g->transform().SetLocalRotation(Euler(0, 45, 5));
        }
        const auto spin = [&](Transform& t) {
            return (c.world ? TweenRotate(t, {30, 360, 0}, 0.7f, c.mode)
                            : TweenLocalRotate(t, {30, 360, 0}, 0.7f, c.mode))
                .SetEase(c.ease)
                .SetDelay(c.delay)
                .SetLoops(c.loops, c.loop);
        };
        Tween a = spin(shortWay->transform());
        int updates = 0;
        // The callback only counts, but having one sends this spin the long way.
        Tween b = spin(longWay->transform()).OnUpdate([&] { ++updates; });
        // 200 frames are about 3.3 s. The finite cases last at most 3 times 0.7 s, so they end
        // inside the loop, and the activity check also proves that both ways end on the same
        // frame.
        for (int frame = 0; frame < 200; ++frame) {
            Step(1);
            const Quaternion qa = shortWay->transform().localRotation();
            const Quaternion qb = longWay->transform().localRotation();
            // The comparison is exact on purpose: a tolerance would let small differences between
            // the two ways build up unseen over many loops.
            ASSERT_TRUE(qa.x == qb.x && qa.y == qb.y && qa.z == qb.z && qa.w == qb.w) << "frame " << frame;
            ASSERT_EQ(a.IsActive(), b.IsActive()) << "frame " << frame;
        }
        EXPECT_GT(updates, 40);  // the shortest case plays two loops after its delay
        EXPECT_EQ(a.IsActive(), c.loops < 0);
        // Destroying the parent takes both children with it, and that ends the endless spins.
        // Otherwise they would still be counted after the last case.
        Destroy(parent);
        Step(2);
    }
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    EXPECT_EQ(_log.Problems(), 0);
}

// A short-way spin still pauses, restarts, and dies with its object without another write.
TEST_F(TweenTest, ShortWaySpinsKeepPauseRestartAndDeath) {
    Tween t = TweenRotate(T(), {0, 360, 0}, 1, RotateMode::AddWorld)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Incremental);
    Step(15);
    EXPECT_NEAR(T().eulerAngles().y, 90, 0.05f);
    t.Pause();
    Step(15);
    EXPECT_NEAR(T().eulerAngles().y, 90, 0.05f);
    t.Play();
    Step(15);
    EXPECT_NEAR(T().eulerAngles().y, 180, 0.05f);
    // Restart drops the 180 degrees turned so far and goes back to the first orientation, so one
    // frame later the angle is 360 / 60 = 6.
    t.Restart();
    Step(1);
    EXPECT_NEAR(T().eulerAngles().y, 6, 0.05f);
    auto other = GameObject::Create("Other");
    Tween spin = TweenLocalRotate(other->transform(), {0, 0, 360}, 1, RotateMode::AddLocal).SetLoops(-1);
    Step(3);
    Destroy(other);
    Step(2);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_TRUE(t.IsActive());
    // Only the spin whose object died is gone; the restarted one is still running.
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    EXPECT_EQ(_log.Problems(), 0);
}


// The spin's own Euler must match Euler() to the bit, zeros of either sign and extremes included.
TEST(SpinEulerTest, MatchesEulerToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    // The list mixes both zeros, numbers too small for a normal float, plain angles, numbers near
    // the float limit, infinities and NaN. With 17 values for x and y and 5 for z this makes 1445
    // triples.
    const float values[] = {0.0f,  -0.0f, 1e-45f, -1e-45f, 1e-30f, 90,   -90,  180,  360,  359.99f,
                            720.5f, -1e4f, 3e38f,  -3e38f,  inf,    -inf, std::numeric_limits<float>::quiet_NaN()};
    for (const float x : values)
        for (const float y : values)
            for (const float z : {0.0f, -0.0f, 45.0f, -1e-45f, inf}) {
                const Quaternion a = SpinEuler({x, y, z});
                const Quaternion b = Euler(Vector3{x, y, z});
                const float av[4] = {a.x, a.y, a.z, a.w}, bv[4] = {b.x, b.y, b.z, b.w};
                // The bits are compared instead of the floats because == calls 0 and -0 equal and
                // NaN different from itself. Either would give a wrong answer here.
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(av[k]), std::bit_cast<std::uint32_t>(bv[k]))
                        << x << " " << y << " " << z << " component " << k;
            }
}

}  // namespace
}  // namespace engine
