/*
 * Drives curve animations through frames of fixed length and checks the normalized time, the
 * position written to the transform, the order of the events and the length of the shared
 * updater's lists. Play takes a first step itself, so with duration 1 and speed 1 the time after
 * Play and n frames is (n + 1) * 0.25, until the run ends or wraps. MakeAnim builds the subject,
 * Record turns its events into strings in the journal, and StepFrames runs the passes that advance
 * it. The updater is reached through one shared instance, so several tests read its count to show
 * that a finished, stopped or destroyed animation has left no entry behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/EngineTest.h"
#include "toolkit/ToolkitEffectsTypes.h"
#include "toolkit/animation/CoroutineAnimation.h"
#include "toolkit/animation/CoroutineAnimationExtentions.h"
#include "toolkit/animation/CoroutineAnimationsUpdater.h"

namespace animtest {
namespace {

using Quarn::Animation::AnimateType;
using Quarn::Animation::CoroutineAnimation;
using Quarn::Animation::CoroutineAnimationsUpdater;
using Quarn::Animation::UpdateMethod;
using ::testing::ElementsAre;

// A quarter is exact in binary floating point, so four steps add up to exactly 1 with no rounding.
constexpr float kDt = 0.25f;

// A fixed clock of quarter-second frames, so one run of duration 1 at speed 1 takes four steps.
class CoroutineAnimationTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiTypes();
        Quarn::RegisterToolkitEffectsTypes();
        Step(1, kDt);  // the frame's delta is now kDt
    }
    // Moves x from 0 to 10 over the run.
    engine::Ptr<CoroutineAnimation> MakeAnim(const char* name = "Anim") {
        auto go = engine::GameObject::Create(name);
        auto anim = go->AddComponent<CoroutineAnimation>();
        anim->animatePosition = true;
        anim->positionCurves.useX = true;
        // The keys are (time 0, value 0) and (time 1, value 10), so x is ten times the normalized
        // time: 0.25 gives 2.5.
        anim->positionCurves.curveX = engine::AnimationCurve::Linear(0, 0, 1, 10);
        return anim;
    }
    // Progress is written with three decimals, so 0.25 becomes "p0.250". The end entry reads the
    // object's active state at the moment of the event, which shows whether disabling comes before
    // or after it.
    void Record(const engine::Ptr<CoroutineAnimation>& anim) {
        anim->OnProgressEvent.AddListener([this](float t) { journal.push_back(fmt::format("p{:.3f}", t)); });
        anim->OnAnimationEnd.AddListener([this, anim] {
            journal.push_back(anim->gameObject().activeSelf() ? "end(active)" : "end(inactive)");
        });
    }
    static float X(const engine::Ptr<CoroutineAnimation>& anim) {
        return anim->transform().localPosition().x;
    }
    void StepFrames(int n) { Step(n, kDt); }

    std::vector<std::string> journal;
};

TEST_F(CoroutineAnimationTest, PlayStepsAtOnceAndEndsInThePassThatReachesOne) {
    auto anim = MakeAnim();
    anim->disableOnEnd = true;
    Record(anim);
    anim->Play(1);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 0.25f);
    EXPECT_NEAR(X(anim), 2.5f, 1e-4f);
    // Play took the step to 0.25, so two frames bring the time to 0.75 and x to 7.5.
    StepFrames(2);
    EXPECT_NEAR(X(anim), 7.5f, 1e-4f);
    StepFrames(1);
    // The fourth step reports 1 and the same pass raises the end event. The object is still active
    // inside that event, so disableOnEnd takes effect only after the listeners have run.
    EXPECT_THAT(journal, ElementsAre("p0.250", "p0.500", "p0.750", "p1.000", "end(active)"));
    EXPECT_NEAR(X(anim), 10.0f, 1e-4f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->gameObject().activeSelf());
    // The pass that ends the run also removes the entry, so no further frame is needed before the
    // count is 0.
    EXPECT_EQ(CoroutineAnimationsUpdater::Instance()->Count(UpdateMethod::Frame), 0);
}

// Listeners that destroy the animation's object outright, from its first step (outside any frame),
// from a step inside a frame, and from its end.
TEST_F(CoroutineAnimationTest, ListenersThatDestroyTheAnimationAtOnceEndItsWork) {
    // Builds a callable that takes no argument, which fits OnAnimationEnd directly, while the
    // progress event passes a float and needs the small wrapper lambdas below. It holds the game
    // object, not the animation, because the object is what gets destroyed.
    auto destroyOwner = [](const engine::Ptr<CoroutineAnimation>& anim) {
        return [go = engine::Ptr<engine::GameObject>(&anim->gameObject())] {
            engine::DestroyImmediate(go.get());
        };
    };
    auto first = MakeAnim("First");
    first->OnProgressEvent.AddListener([kill = destroyOwner(first)](float) { kill(); });
    first->Play(1);
    // The pointer compares equal to null once its target is destroyed, so this proves that the
    // object died inside Play.
    EXPECT_EQ(first, nullptr);

    auto inFrame = MakeAnim("InFrame");
    inFrame->Play(1);
    // Added after Play on purpose: the step inside Play must pass unharmed so that the destruction
    // happens during the updater's pass.
    inFrame->OnProgressEvent.AddListener([kill = destroyOwner(inFrame)](float) { kill(); });
    StepFrames(1);
    EXPECT_EQ(inFrame, nullptr);

    auto atEnd = MakeAnim("AtEnd");
    // With disableOnEnd set there is still work to do after the end event, and the listener has
    // destroyed the object by then.
    atEnd->disableOnEnd = true;
    atEnd->OnAnimationEnd.AddListener(destroyOwner(atEnd));
    atEnd->Play(1);
    StepFrames(3);
    EXPECT_EQ(atEnd, nullptr);

    // Two more frames run with all three animations gone; a leftover entry would show in the
    // count, and a failed access in the log.
    StepFrames(2);
    EXPECT_EQ(CoroutineAnimationsUpdater::Instance()->Count(UpdateMethod::Frame), 0);
    EXPECT_EQ(_log.Problems(), 0);
}

// The speed divides the step: speed 2 takes twice the duration, speed 0 holds the animation still.
TEST_F(CoroutineAnimationTest, SpeedStretchesTheRun) {
    struct Case {
        float speed, duration, afterPlay, afterTwoFrames;
        bool playing;
    };
    // The step is 0.25 / (speed * duration). Speed 2 gives 0.125 after Play and 0.375 two frames
    // later; speed 0.5 gives 0.5 and then 1, where the run ends. A speed or duration of zero gives
    // a step of 0, so the time stays at 0 and the animation keeps playing instead of finishing at
    // once.
    for (const Case& c : {Case{2, 1, 0.125f, 0.375f, true}, Case{0.5f, 1, 0.5f, 1.0f, false},
                          Case{0, 1, 0, 0, true}, Case{1, 0, 0, 0, true}, Case{1, 2, 0.125f, 0.375f, true}}) {
        auto anim = MakeAnim();
        anim->duration = c.duration;
        anim->Play(c.speed);
        EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), c.afterPlay) << c.speed << " " << c.duration;
        StepFrames(2);
        EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), c.afterTwoFrames) << c.speed << " " << c.duration;
        EXPECT_EQ(anim->IsPlaying(), c.playing);
        // Stopping and running one more frame lets the updater drop the entry before the next case
        // adds its own.
        anim->Stop();
        StepFrames(1);
    }
}

TEST_F(CoroutineAnimationTest, LoopRestartsAtZeroWithoutEndEvent) {
    auto anim = MakeAnim();
    anim->isLoop = true;
    Record(anim);
    anim->Play(1);
    // The first three frames give 0.5, 0.75 and 1; the pass that reports 1 wraps the time to 0, so
    // the fourth frame reports 0.25 again. The journal holds no end entry, because a loop never
    // raises that event.
    StepFrames(4);
    EXPECT_THAT(journal, ElementsAre("p0.250", "p0.500", "p0.750", "p1.000", "p0.250"));
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(CoroutineAnimationTest, StopRaisesNothingAndPlayBeforeTheNextPassRestartsInPlace) {
    auto anim = MakeAnim();
    Record(anim);
    anim->Play(1);
    StepFrames(1);
    anim->Stop();
    // Stop leaves the pose where the last step put it: time 0.5, x 5.
    EXPECT_NEAR(X(anim), 5.0f, 1e-4f);
    // Still listed: the restart takes no extra step of its own.
    anim->Play(1);
    // A first Play would read 0.25 here. The stopped entry stays in the list until the next pass,
    // so this Play only resets the time and leaves the stepping to that pass.
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 0);
    EXPECT_NEAR(X(anim), 0.0f, 1e-4f);  // reset to the first frame
    StepFrames(1);
    EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 0.25f);
    anim->Stop();
    StepFrames(3);
    // Neither Stop nor the reset to zero adds an entry; the second "p0.250" comes from the frame
    // after the restart.
    EXPECT_THAT(journal, ElementsAre("p0.250", "p0.500", "p0.250"));
    EXPECT_EQ(CoroutineAnimationsUpdater::Instance()->Count(UpdateMethod::Frame), 0);
    EXPECT_NEAR(X(anim), 2.5f, 1e-4f);
}

TEST_F(CoroutineAnimationTest, PauseResumeContinuesOnlyWithoutResetOnPlay) {
    for (bool resetOnPlay : {false, true}) {
        auto anim = MakeAnim();
        anim->resetOnPlay = resetOnPlay;
        anim->Play(1);
        StepFrames(1);
        anim->Pause();
        StepFrames(2);
        // Two frames pass while paused and the time stays at 0.5, the value from Play plus one
        // frame.
        EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), 0.5f);
        anim->Resume();
        // Resume takes a step at once, as Play does: 0.5 + 0.25 = 0.75 when the time is kept, or 0
        // + 0.25 when resetOnPlay starts the run over.
        EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), resetOnPlay ? 0.25f : 0.75f) << resetOnPlay;
        anim->Stop();
        StepFrames(1);
    }
}

TEST_F(CoroutineAnimationTest, DisableAndEnableRestartsOrContinues) {
    for (bool resetOnPlay : {false, true}) {
        auto anim = MakeAnim();
        anim->resetOnPlay = resetOnPlay;
        anim->Play(1);
        StepFrames(1);
        anim->gameObject().SetActive(false);
        // Deactivating the object counts as a pause, not a stop, which is why activating it again
        // below carries on without a call to Play.
        EXPECT_TRUE(anim->IsPaused());
        StepFrames(1);
        anim->gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(anim->CurrAnimationTime(), resetOnPlay ? 0.25f : 0.75f) << resetOnPlay;
        EXPECT_NEAR(X(anim), resetOnPlay ? 2.5f : 7.5f, 1e-4f);
        anim->Stop();
        StepFrames(1);
    }
}

TEST_F(CoroutineAnimationTest, PlayOnEnablePlaysAtSpeedOne) {
    auto go = engine::GameObject::Create("Auto");
    // The object is inactive while the component is added, so playOnEnable is already set when the
    // first enable arrives.
    go->SetActive(false);
    auto anim = go->AddComponent<CoroutineAnimation>();
    anim->playOnEnable = true;
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(anim->PlaybackSpeed(), 1);
}

TEST_F(CoroutineAnimationTest, ResetRestoresOnlyAfterAStart) {
    auto anim = MakeAnim();
    anim->transform().SetLocalPosition({4, 0, 0});
    // Before the first Play a reset must not touch the pose, so x stays 4. After Play the same
    // call brings x to 0, although the object stood at 4 when Play was called.
    anim->ResetAnim();
    EXPECT_EQ(anim->transform().localPosition(), (engine::Vector3{4, 0, 0}));
    anim->Play(1);
    anim->ResetAnim();
    EXPECT_EQ(anim->transform().localPosition(), (engine::Vector3{0, 0, 0}));  // the origin at creation
}

TEST_F(CoroutineAnimationTest, OverrideLeavesDisabledAxesAndEmptyCurvesToOtherCode) {
    auto anim = MakeAnim();
    anim->positionCurves.useY = true;  // enabled, but no curve: the axis is left alone, silently
    anim->transform().SetLocalPosition({0, 3, 7});
    anim->Play(1);
    StepFrames(1);
    EXPECT_NEAR(X(anim), 5.0f, 1e-4f);
    // Exact comparison is right here, since neither axis is ever written: y is enabled but has no
    // keys, and z is not enabled.
    EXPECT_EQ(anim->transform().localPosition().y, 3);
    EXPECT_EQ(anim->transform().localPosition().z, 7);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(CoroutineAnimationTest, RelativeOffsetsFromTheStartPoseOnEveryCycle) {
    auto anim = MakeAnim();
    anim->animateType = AnimateType::Relative;
    anim->isLoop = true;
    anim->resetOnPlay = false;
    anim->animateScale = true;
    anim->relativeScaleOpMode = Quarn::Animation::ScaleOpMode::Multiply;
    anim->scaleCurves.useY = true;
    anim->scaleCurves.curveY = engine::AnimationCurve::Linear(0, 1, 1, 3);
    anim->transform().SetLocalPosition({100, 0, 0});
    anim->transform().SetLocalScale({2, 2, 2});
    anim->Play(1);
    // Position adds the curve to the start pose: 100 + 2.5 = 102.5. Scale multiplies it: at time
    // 0.25 the y curve reads 1.5, and 2 * 1.5 = 3, while x keeps its 2 because its axis is off.
    EXPECT_NEAR(X(anim), 102.5f, 1e-3f);
    EXPECT_NEAR(anim->transform().localScale().y, 3.0f, 1e-4f);
    EXPECT_EQ(anim->transform().localScale().x, 2);
    StepFrames(4);  // 0.5, 0.75, 1 (wraps), 0.25
    // The second cycle gives the same 102.5 as the first. If each cycle started from where the
    // last one ended, x would be 110 + 2.5 = 112.5.
    EXPECT_NEAR(X(anim), 102.5f, 1e-3f);
}

TEST_F(CoroutineAnimationTest, RealtimeMeasuresFromTheStartAndIgnoresTimeScale) {
    auto anim = MakeAnim();
    anim->updateMethod = UpdateMethod::RealtimeFrame;
    anim->Play(1);
    // This mode takes the time elapsed since the start instead of adding a frame delta, so the
    // step inside Play finds almost nothing elapsed and the time is about 0, not 0.25.
    EXPECT_NEAR(anim->CurrAnimationTime(), 0, 1e-6f);
    engine::Time::SetTimeScale(0);
    StepFrames(1);
    EXPECT_NEAR(anim->CurrAnimationTime(), 0.25f, 1e-5f);
    // The time scale is global state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(CoroutineAnimationTest, LateAndFixedPhasesStepTheirOwnLists) {
    auto late = MakeAnim("Late");
    late->updateMethod = UpdateMethod::LateFrame;
    auto fixed = MakeAnim("Fixed");
    fixed->updateMethod = UpdateMethod::FixedStep;
    // One fixed step of 0.02 s over a duration of 0.2 s is 0.1 of the run, which is what the step
    // inside Play adds.
    fixed->duration = 0.2f;  // ten fixed steps
    late->Play(1);
    fixed->Play(1);
    auto updater = CoroutineAnimationsUpdater::Instance();
    EXPECT_EQ(updater->Count(UpdateMethod::LateFrame), 1);
    EXPECT_EQ(updater->Count(UpdateMethod::FixedStep), 1);
    EXPECT_NEAR(fixed->CurrAnimationTime(), 0.1f, 1e-5f);  // the fixed delta, even outside a fixed step
    Step(1, 0.1f);  // five or more fixed steps of 0.02 s (with what the last frame left over)
    // Play gave 0.1 and five fixed steps add 0.5, so 0.6 is the least possible; a sixth step from
    // leftover time may push it higher, hence the lower bound.
    EXPECT_GE(fixed->CurrAnimationTime(), 0.6f - 1e-5f);
    // The late list uses the frame's own delta: 0.25 from Play plus 0.1 from this frame.
    EXPECT_NEAR(late->CurrAnimationTime(), 0.35f, 1e-5f);
}

TEST_F(CoroutineAnimationTest, ListenersMayStartAnimationsInsideThePass) {
    auto first = MakeAnim("First");
    auto second = MakeAnim("Second");
    first->OnAnimationEnd.AddListener([&] { second->Play(1); });
    first->Play(1);
    StepFrames(3);
    // Started from the end event: its first step is taken inside that call, and the pass that is
    // running reaches the appended entry too.
    EXPECT_FLOAT_EQ(second->CurrAnimationTime(), 0.5f);
    // From here on the second animation gets one step per pass like any other entry.
    StepFrames(1);
    EXPECT_FLOAT_EQ(second->CurrAnimationTime(), 0.75f);
}

TEST_F(CoroutineAnimationTest, ForceCleanEndsOnlyFinishedEntriesAndRunsOnSceneLoadWhenAsked) {
    auto done = MakeAnim("Done");
    // The duration equals one frame, so the step inside Play already reaches 1 while the end event
    // still waits for a pass.
    done->duration = 0.25f;
    auto running = MakeAnim("Running");
    int ends = 0;
    done->OnAnimationEnd.AddListener([&] { ++ends; });
    running->OnAnimationEnd.AddListener([&] { ++ends; });
    running->Play(1);
    done->Play(1);  // reaches 1 inside Play, ends in the next pass
    auto updater = CoroutineAnimationsUpdater::Instance();
    updater->ForceClean();
    // Only the finished entry gets its end event. The running one is dropped and stopped silently,
    // so the counter is 1 and not 2.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(updater->Count(UpdateMethod::Frame), 0);
    EXPECT_FALSE(running->IsPlaying());

    // A scene load cleans the lists only when the updater says so.
    DontDestroyOnLoad(engine::Ptr<engine::GameObject>(&running->gameObject()));
    running->Play(1);
    engine::SceneManager::LoadScene(0);
    StepFrames(1);
    EXPECT_EQ(updater->Count(UpdateMethod::Frame), 1);
    updater->cleanupOnSceneLoad = true;
    engine::SceneManager::LoadScene(0);
    StepFrames(1);
    EXPECT_EQ(updater->Count(UpdateMethod::Frame), 0);
}

TEST_F(CoroutineAnimationTest, DestroyedAnimationIsDroppedFromItsList) {
    auto anim = MakeAnim();
    anim->Play(1);
    // Nothing calls Stop here; the updater has to notice by itself that the animation is gone.
    engine::Destroy(engine::Ptr<engine::GameObject>(&anim->gameObject()));
    StepFrames(2);
    EXPECT_EQ(CoroutineAnimationsUpdater::Instance()->Count(UpdateMethod::Frame), 0);
}

TEST_F(CoroutineAnimationTest, ExtentionsFollowTheTimeAndRestoreTheirStart) {
    auto go = engine::GameObject::Create("Label");
    auto image = go->AddComponent<engine::Image>();
    image->SetColor(engine::Color::Blue());
    auto text = go->AddComponent<engine::Text>();
    text->SetColor({0.2f, 0.3f, 0.4f, 1});
    auto imageExt = go->AddComponent<Quarn::Animation::CoroutineImageAnimationExtention>();
    imageExt->gradient = engine::Gradient({{engine::Color::Black(), 0}, {engine::Color::White(), 1}}, {});
    auto textExt = go->AddComponent<Quarn::Animation::CoroutineTextAnimationExtention>();
    // Only the alpha follows the gradient, so the text's red stays at 0.2 while the alpha goes
    // from 1 towards 0.
    textExt->useOnlyAlpha = true;
    textExt->gradient = engine::Gradient({}, {{1, 0}, {0, 1}});
    auto anim = go->AddComponent<CoroutineAnimation>();  // collects the extensions at creation
    anim->Play(1);
    // At time 0.25 the black to white gradient gives a red of 0.25, and the alpha gradient from 1
    // to 0 gives 0.75.
    EXPECT_NEAR(image->color().r, 0.25f, 1e-4f);
    EXPECT_NEAR(text->color().a, 0.75f, 1e-4f);
    EXPECT_NEAR(text->color().r, 0.2f, 1e-6f);
    anim->ResetAnim();
    // The reset returns the colours held before the run: the whole blue for the image, and an
    // alpha of 1 for the text.
    EXPECT_EQ(image->color(), engine::Color::Blue());
    EXPECT_NEAR(text->color().a, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace animtest
