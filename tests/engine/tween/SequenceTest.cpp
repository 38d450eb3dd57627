/*
 * Builds sequences out of move and scale tweens and checks values, callback order and tween counts
 * at chosen moments. Tests ask for absolute times through At, which turns them into frames and
 * steps only the difference from the last call. Linear eases make the values in mid-step simple
 * fractions; where the default ease is used, values are read at or after a step's end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class SequenceTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _go = GameObject::Create("Seq");
    }
    Transform& T() { return _go->transform(); }
    // Steps to an absolute time since the test's first frame.
    void At(float seconds) {
        const int frame = static_cast<int>(seconds * 60 + 0.5f);
        // A time before the last one would give a negative count, so the times in a test must go
        // forward. The 0.5 added before the cast rounds to the nearest frame, so a product just
        // under 9 still gives 9.
        Step(frame - _frames);
        _frames = frame;
    }

    Ptr<GameObject> _go;
    std::vector<std::string> _calls;
    int _frames = 0;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksPlayInTime) {
    Sequence s = Tweens::Sequence();
    s.Append(TweenMoveX(T(), 1, 1).SetEase(Ease::Linear))
        .Join(TweenScale(T(), 2.0f, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { _calls.push_back("cb"); })
        .Append(TweenMoveY(T(), 1, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { _calls.push_back("early"); })
        .OnComplete([&] { _calls.push_back("done"); });
    // The joined move and scale take 1 s together, the interval 0.5 s and the second move 0.5 s.
    // Callbacks take no time, and the one inserted at 0.25 s does not push the rest back.
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    At(0.5f);
    EXPECT_NEAR(T().position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(T().localScale().x, 1.5f, 1e-3f);
    EXPECT_EQ(_calls, std::vector<std::string>{"early"});
    At(1.25f);
    EXPECT_FLOAT_EQ(T().position().x, 1);
    EXPECT_FLOAT_EQ(T().position().y, 0);
    At(1.75f);
    EXPECT_NEAR(T().position().y, 0.5f, 1e-3f);
    EXPECT_EQ(_calls, (std::vector<std::string>{"early", "cb"}));
    At(2.1f);
    EXPECT_FLOAT_EQ(T().position().y, 1);
    EXPECT_EQ(_calls, (std::vector<std::string>{"early", "cb", "done"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(SequenceTest, ScaleBounceReturnsToItsScale) {
    Sequence s = Tweens::Sequence();
    s.Append(TweenScale(T(), 0.9f, 0.15f))
        .Append(TweenScale(T(), 1.1f, 0.15f))
        .Append(TweenScale(T(), 1.0f, 0.15f));
    At(0.15f);
    EXPECT_NEAR(T().localScale().x, 0.9f, 1e-4f);
    At(0.3f);
    EXPECT_NEAR(T().localScale().x, 1.1f, 1e-4f);
    At(0.5f);
    EXPECT_NEAR(T().localScale().x, 1.0f, 1e-4f);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    int callbacks = 0, childCompletions = 0;
    Sequence s = Tweens::Sequence();
    s.Append(TweenMoveX(T(), 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++childCompletions; }))
        .InsertCallback(0.5f, [&] { ++callbacks; })
        .SetLoops(2);
    // This is 0.6 s into the second loop: the callback at 0.5 s has run in both loops, while the
    // child has completed only in the first.
    At(1.6f);
    EXPECT_NEAR(T().position().x, 0.6f, 1e-3f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(childCompletions, 1);
    At(2.5f);
    EXPECT_EQ(childCompletions, 2);
    EXPECT_FLOAT_EQ(T().position().x, 1);
}

// Steps of one property in a row: in every loop the value follows the step under way, not the start of
// a later step.
TEST_F(SequenceTest, EndlessStepsOfOneValueReplayEveryLoop) {
    // The steps take 0.375 s and the interval 0.625 s, so a loop lasts exactly 1 s and starts on a
    // whole second.
    Sequence s = Tweens::Sequence();
    s.Append(TweenScale(T(), 0.9f, 0.125f).SetEase(Ease::Linear))
        .Append(TweenScale(T(), 1.1f, 0.125f).SetEase(Ease::Linear))
        .Append(TweenScale(T(), 1.0f, 0.125f).SetEase(Ease::Linear))
        .AppendInterval(0.625f)
        .SetLoops(-1);
    // Within a frame of each step's end (the sequence starts on the frame after it is made).
    for (int loop = 0; loop < 3; ++loop) {
        SCOPED_TRACE(loop);
        const float at = static_cast<float>(loop);
        At(at + 0.125f);
        // A step of 0.125 s is 7.5 frames, so At lands on frame 8, half a frame into the next
        // step. The scale is then 0.9 + 0.2 / 15, about 0.913, which the tolerance has to allow.
        EXPECT_NEAR(T().localScale().x, 0.9f, 0.02f);
        At(at + 0.25f);
        EXPECT_NEAR(T().localScale().x, 1.1f, 0.02f);
        At(at + 0.5f);
        EXPECT_NEAR(T().localScale().x, 1.0f, 1e-4f);
    }
}

// A two-step pulse on one value: each loop plays like the first.
TEST_F(SequenceTest, AnEndlessPulsePlaysEveryLoopLikeTheFirst) {
    Sequence s = Tweens::Sequence();
    s.Append(TweenScale(T(), 0.75f, 0.5f).SetEase(Ease::Linear))
        .Append(TweenScale(T(), 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1);
    for (const float loop : {0.0f, 1.0f, 2.0f}) {
        At(loop + 0.25f);
        // Halfway down from 1 to 0.75 is 0.875, and so is halfway back up. A later loop whose
        // first step began at 0.75 would read 0.75 here.
        EXPECT_NEAR(T().localScale().x, 0.875f, 1e-3f) << "loop from " << loop;
        At(loop + 0.75f);
        EXPECT_NEAR(T().localScale().x, 0.875f, 1e-3f) << "loop from " << loop;
    }
}

TEST_F(SequenceTest, YoyoPlaysBackward) {
    Sequence s = Tweens::Sequence();
    s.Append(TweenMoveX(T(), 1, 1).SetEase(Ease::Linear)).Append(TweenMoveY(T(), 1, 1).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Yoyo);
    // One pass lasts 2 s, so 3.5 s is 1.5 s into the way back and matches 0.5 s of the way
    // forward, where the y move has not begun.
    At(3.5f);  // second loop, halfway back through the first child
    EXPECT_NEAR(T().position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(T().position().y, 0.0f, 1e-3f);
    At(4.5f);
    EXPECT_NEAR(T().position().x, 0.0f, 1e-4f);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsChildren) {
    Tween child = TweenMoveX(T(), 1, 1);
    Sequence s = Tweens::Sequence();
    s.Append(child).SetId("seq");
    At(0.2f);
    // The count covers the sequence alone: its child dies with it but is not counted.
    EXPECT_EQ(Tweens::Kill("seq"), 1);
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    // Children are not killed by their target alone: the sequence owns them.
    Tween other = TweenMoveX(T(), 1, 1);
    Sequence s2 = Tweens::Sequence();
    s2.Append(other);
    EXPECT_EQ(KillTweens(T()), 0);
    // Complete puts the child's end value in place at once, without a step.
    s2.Complete();
    EXPECT_FLOAT_EQ(T().position().x, 1);
}

TEST_F(SequenceTest, ADestroyedChildTargetDoesNotStopTheRest) {
    auto other = GameObject::Create("Other");
    Sequence s = Tweens::Sequence();
    s.Append(TweenMoveX(other->transform(), 1, 0.5f)).Append(TweenMoveX(T(), 1, 0.5f).SetEase(Ease::Linear));
    bool done = false;
    s.OnComplete([&] { done = true; });
    At(0.1f);
    Destroy(other);
    At(1.1f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(T().position().x, 1);
}

TEST_F(SequenceTest, AStartedTweenCannotJoin) {
    Tween running = TweenMoveX(T(), 1, 1);
    // Six frames are enough to start the tween. Append then refuses it: a message is logged and
    // the sequence keeps its length of 0.
    At(0.1f);
    Sequence s = Tweens::Sequence();
    s.Append(running);
    EXPECT_TRUE(_log.Contains("Sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 0);
}

}  // namespace
}  // namespace engine
