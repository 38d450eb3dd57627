/*
 * Checks the older animation component, which steps in its own routine, with frames of a quarter
 * second. As each test sets the time moving with Play and then calls Step, the expected values
 * follow from counting steps: one inside Play or Resume, then one per frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "toolkit/animation/LegasyCoroutineAnimation.h"

namespace animtest {
namespace {

using Quarn::Animation::Legasy::CoroutineAnimation;

constexpr float kDt = 0.25f;

class LegasyCoroutineAnimationTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Step(1, kDt);
    }
    engine::Ptr<CoroutineAnimation> MakeAnim() {
        auto go = engine::GameObject::Create("Old");
        auto anim = go->AddComponent<CoroutineAnimation>();
        anim->animatePosition = true;
        anim->positionCurves.useX = true;
        anim->positionCurves.curveX = engine::AnimationCurve::Linear(0, 0, 1, 10);
        return anim;
    }
    static float X(const engine::Ptr<CoroutineAnimation>& a) { return a->transform().localPosition().x; }
};

// Its own routine steps while the time is at most 1, so a run takes one step past the end.
TEST_F(LegasyCoroutineAnimationTest, OwnRoutineRunsPastTheEndOnceAndStops) {
    auto anim = MakeAnim();
    anim->Play(1);
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 0.25f);
    Step(3, kDt);
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 1.0f);
    EXPECT_TRUE(anim->IsPlaying());
    // A time of exactly 1 still passes the "at most 1" check, so one more step takes it to 1.25;
    // the following frame finds it above 1 and ends the run.
    Step(2, kDt);
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 1.25f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_NEAR(X(anim), 10.0f, 1e-4f);  // the curve is read clamped
}

TEST_F(LegasyCoroutineAnimationTest, PauseKeepsTheTimeAndDisableActsAsPause) {
    auto anim = MakeAnim();
    anim->resetOnPlay = false;
    anim->Play(1);
    Step(1, kDt);
    anim->Pause();
    Step(2, kDt);
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 0.5f);
    anim->Resume();
    // The two paused frames add nothing, and Resume steps at once: 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 0.75f);
    anim->gameObject().SetActive(false);
    // IsPlaying turns false as soon as the object is deactivated, without a frame in between.
    EXPECT_FALSE(anim->IsPlaying());
    anim->gameObject().SetActive(true);  // paused: enabling resumes
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 1.0f);
    anim->Stop();
    anim->ResetAnim();
    // Stop alone would leave x at the last written value, 10 at time 1; the reset brings it back
    // to the start.
    EXPECT_EQ(X(anim), 0.0f);
}

TEST_F(LegasyCoroutineAnimationTest, LoopStartsAgainFromZero) {
    auto anim = MakeAnim();
    anim->isLoop = true;
    anim->Play(1);
    // Four frames take the time from 0.25 to 1.25 and the fifth begins the new run, whose first
    // step gives 0.25.
    Step(5, kDt);  // 0.5 .. 1.25, then a new run's first step
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 0.25f);
    EXPECT_TRUE(anim->IsPlaying());
}

}  // namespace
}  // namespace animtest
