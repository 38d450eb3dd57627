/*
 * Drives a ready-made enemy through its event hub and checks what the sound, animator, activator
 * and animation reactions do. Each test gets a fresh enemy and raises body events on the hub, or
 * hands a container straight to one reaction; frames of fixed length then advance animations, and
 * the Recorder's Heard list shows which events came back. The state event tests reuse that setup,
 * with more recorder entries, to check events raised from animator states at entry, exit and
 * points in time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/toolkit/reactions/ReactionTestTypes.h"
#include "toolkit/ToolkitEffectsTypes.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/animation/CoroutineAnimation.h"
#include "toolkit/audio/AudioManager2D.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/reactions/LES_AnimationStateEvent.h"
#include "toolkit/reactions/LES_Animator.h"
#include "toolkit/reactions/LES_CoroutineAnimation.h"
#include "toolkit/reactions/LES_GObjActivator.h"

namespace reacttest {
namespace {

using Quarn::Events::LESAggregator;
using ::testing::ElementsAre;

// A quarter second is exact in binary, so repeated frames add up to 0.5 and 1 without rounding
// error at the event points.
constexpr float kDt = 0.25f;

// The enemy template wires a hub, sound, animator, activator and animation reactions as a designer
// would; the test only raises values on the hub.
class ReactionsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterAudioTypes();
        engine::RegisterAnimTypes();
        Quarn::RegisterToolkitTypes();
        Quarn::RegisterToolkitEffectsTypes();
        RegisterReactionTestTypes();
        // A frame of this length runs before the enemy exists, so a play started before the next
        // frame already advances by 0.25 s.
        Step(1, kDt);
        enemy = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Reactions/Enemy"));
        ASSERT_NE(enemy, nullptr);
        hub = enemy->GetComponent<LESAggregator>();
        ASSERT_NE(hub, nullptr);
        // Reports problems in loading or wiring the template here, before a test adds messages of
        // its own.
        ExpectNoProblems();
    }
    std::filesystem::path DataDir() const override {
        return std::filesystem::path(GORVANE_TEST_FIXTURES).parent_path() / "toolkit" / "data";
    }
    // Any warning or error, the hub's "Can't add same component twice" included, is a fault here.
    void ExpectNoProblems() {
        for (const auto& e : _log.entries())
            if (e.type != engine::LogType::Log) ADD_FAILURE() << e.condition;
    }
    engine::GameObject& Child(const char* name) { return enemy->transform().Find(name)->gameObject(); }
    void StepFrames(int n) { Step(n, kDt); }

    engine::Ptr<engine::GameObject> enemy;
    engine::Ptr<LESAggregator> hub;
};

TEST_F(ReactionsTest, SoundsPlayThroughTheManagerWithDefaultOrOverridingSettings) {
    auto& audio = engine::AudioSystem::Instance();
    // The two hits use default settings and share a source, while the spawn sound brings its own
    // volume, group and priority and gets a second one. Three plays thus need two sources.
    hub->Invoke(BodyEvents::OnHit);
    hub->Invoke(BodyEvents::OnSpawn);
    hub->Invoke(BodyEvents::OnHit);
    hub->Invoke(BodyEvents::OnDie);  // a container without a clip: nothing, silently
    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_EQ(audio.played()[0].clip, "Hit");
    EXPECT_EQ(audio.played()[0].group, "");
    EXPECT_FLOAT_EQ(audio.played()[0].volume, 1.0f);
    EXPECT_EQ(audio.played()[1].group, "Sfx");
    EXPECT_FLOAT_EQ(audio.played()[1].volume, 0.5f);
    EXPECT_EQ(audio.played()[1].source->priority(), 10);
    EXPECT_EQ(audio.played()[0].source, audio.played()[2].source);
    EXPECT_EQ(audio.played()[0].source->priority(), 128);
    EXPECT_EQ(Quarn::Audio::AudioManager2D::Instance()->SourcesCount(), 2);
}

TEST_F(ReactionsTest, AnimatorParametersFollowTheirKindsAndUnknownKindsWarn) {
    auto animator = enemy->GetComponent<engine::Animator>();
    EXPECT_TRUE(enemy->GetComponent<Quarn::Events::Components::LES_Animator>()->IsInited());
    hub->Invoke(BodyEvents::OnHit);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    // The float is set at once, but the trigger changes the state when the animator next advances.
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hurt"));

    // One of the parameters set by OnDie has a kind that isn't handled. It is logged, and the bool
    // and the integer of the same event are still applied.
    hub->Invoke(BodyEvents::OnDie);
    EXPECT_TRUE(animator->GetBool("Dead"));
    EXPECT_EQ(animator->GetInteger("Kind"), 3);
    EXPECT_TRUE(_log.Contains("Not implemented received parameter: 2"));
}

TEST_F(ReactionsTest, TriggerWithSetTriggerOffResetsIt) {
    auto les = enemy->GetComponent<Quarn::Events::Components::LES_Animator>();
    Quarn::Events::Components::AnimatorEventContainer reset;
    reset.SetValue(BodyEvents::OnRespawn);
    Quarn::Events::Components::SetData data;
    data.parameterName = "Hit";
    data.parameterType = engine::AnimatorControllerParameterType::Trigger;
    data.setTrigger = false;
    data.Init();
    reset.setParamaters.push_back(data);
    auto animator = enemy->GetComponent<engine::Animator>();
    // The trigger is raised and then withdrawn within one frame. If the reset failed, the step
    // would take the animator to Hurt, as in the test above.
    animator->SetTrigger("Hit");
    les->OnLocalEventRecieved(reset);
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(ReactionsTest, ActivatorShowsHidesAndAppliesWhiteLists) {
    hub->Invoke(BodyEvents::OnDie);
    EXPECT_FALSE(Child("Body").activeSelf());
    EXPECT_TRUE(Child("Corpse").activeSelf());
    EXPECT_TRUE(Child("Shadow").activeSelf());
    // Body and corpse swap back; the shadow is on after both events.
    hub->Invoke(BodyEvents::OnRespawn);
    EXPECT_TRUE(Child("Body").activeSelf());
    EXPECT_FALSE(Child("Corpse").activeSelf());
    EXPECT_TRUE(Child("Shadow").activeSelf());
}

TEST_F(ReactionsTest, ListModesWithEmptyListsTurnEverythingOffOrOn) {
    auto activator = enemy->GetComponent<Quarn::Events::Components::LES_GObjActivator>();
    using Container = Quarn::Events::Components::ModelObjEventContainer;
    Container white;
    white.behavior = Container::Actions::WhiteList;
    // An empty white list names nothing to keep, so all three go off; an empty black list names
    // nothing to hide, so all three come on. The containers go straight to the handler, without an
    // event value.
    activator->OnLocalEventRecieved(white);
    for (const char* name : {"Body", "Corpse", "Shadow"})
        EXPECT_FALSE(Child(name).activeSelf()) << name;
    Container black;
    black.behavior = Container::Actions::BlackList;
    activator->OnLocalEventRecieved(black);
    for (const char* name : {"Body", "Corpse", "Shadow"})
        EXPECT_TRUE(Child(name).activeSelf()) << name;
}

TEST_F(ReactionsTest, PlayArmsEndAndProgressEventsForThatPlay) {
    auto anim = Child("Body").GetComponent<Quarn::Animation::CoroutineAnimation>();
    // The body's play lasts 1 s. Starting it advances 0.25 s, the next frame reaches 0.5 and so
    // passes both progress points, and two more reach the end.
    hub->Invoke(BodyEvents::OnSpawn);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_NEAR(Child("Body").transform().localScale().y, 1.25f, 1e-4f);
    // The step inside the start came before arming: the quarter fires on the next step, with the half.
    EXPECT_TRUE(Heard().empty());
    StepFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("quarter", "half"));
    StepFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("quarter", "half", "end"));
    // Another second brings nothing: the events were armed for one play.
    StepFrames(4);
    EXPECT_EQ(Heard().size(), 3u);
}

// A progress event whose listener destroys the animated part outright: the later progress events of
// that play are never raised by the destroyed reaction.
TEST_F(ReactionsTest, AProgressRaiseThatDestroysTheReactionEndsItsProgressEvents) {
    auto killer = enemy->AddComponent<Destroyer>();
    killer->Answer(BodyEvents::OnQuarter, "quarter-kill");
    killer->target = engine::Ptr<engine::GameObject>(&Child("Body"));
    // The hub collected its listeners when the enemy was made, so a listener added later has to be
    // handed to it, with its containers already filled.
    hub->AddComponent(*killer);
    hub->Invoke(BodyEvents::OnSpawn);
    StepFrames(1);
    EXPECT_EQ(killer->target, nullptr);
    // The half point is passed in the same step as the quarter, so its absence shows that the
    // raising stops once the reaction is destroyed.
    EXPECT_THAT(Heard(), ElementsAre("quarter", "quarter-kill"));
    StepFrames(4);
    EXPECT_THAT(Heard(), ElementsAre("quarter", "quarter-kill"));
}

TEST_F(ReactionsTest, StopCancelsThePendingEndEvent) {
    auto anim = Child("Body").GetComponent<Quarn::Animation::CoroutineAnimation>();
    hub->Invoke(BodyEvents::OnSpawn);
    // This event stops the animation through its reaction, with progress and end events still
    // waiting.
    hub->Invoke(BodyEvents::OnHit);
    EXPECT_FALSE(anim->IsPlaying());
    hub->Invoke(BodyEvents::OnSpawn);  // progress armed again; the end must come from this play only
    Heard().clear();
    anim->Stop();
    // Long enough for the 1 s play to have ended if it hadn't been stopped.
    StepFrames(4);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ReactionsTest, LoopingPlayNeverRaisesItsEndEvent) {
    auto anim = Child("Body").GetComponent<Quarn::Animation::CoroutineAnimation>();
    anim->isLoop = true;
    hub->Invoke(BodyEvents::OnSpawn);
    // Eight frames are 2 s, two cycles of the body's animation.
    StepFrames(8);
    EXPECT_THAT(Heard(), ElementsAre("quarter", "half"));  // once per play, not per cycle
}

// The respawn container plays the shadow's animation: its end event is the one that counts, not
// the end of the body's own animation.
TEST_F(ReactionsTest, EndEventFollowsTheAnimationThatActuallyPlays) {
    auto body = Child("Body").GetComponent<Quarn::Animation::CoroutineAnimation>();
    auto shadow = Child("Shadow").GetComponent<Quarn::Animation::CoroutineAnimation>();
    body->Play(1);  // the own animation runs on its own, ending after three more frames
    hub->Invoke(BodyEvents::OnRespawn);
    EXPECT_TRUE(shadow->IsPlaying());
    // Its start used 0.25 s, so one frame completes it.
    StepFrames(1);  // the shadow (0.5 s) ends
    EXPECT_THAT(Heard(), ElementsAre("end"));
    StepFrames(3);  // the body ends: nothing armed any more
    EXPECT_THAT(Heard(), ElementsAre("end"));
}

TEST_F(ReactionsTest, StopAndResetRestoresTheFirstFrame) {
    auto component = Child("Body").GetComponent<Quarn::Events::Components::LES_CoroutineAnimation>();
    auto anim = Child("Body").GetComponent<Quarn::Animation::CoroutineAnimation>();
    hub->Invoke(BodyEvents::OnSpawn);
    StepFrames(1);
    // Two advances have moved the scale away from 1, so finding 1 again is the work of the reset.
    Quarn::Events::Components::ModelCoAnimEventContainer reset;
    reset.action = Quarn::Events::Components::ModelCoAnimEventContainer::ActionType::StopAndReset;
    component->OnLocalEventRecieved(reset);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(Child("Body").transform().localScale().y, 1.0f);
}

// State events are raised on the hub of the LES_Animator beside the animator.
class StateEventsTest : public ReactionsTest {
protected:
    using StateEvent = Quarn::Events::Components::LES_AnimationStateEvent;
    // The base setup comes first because it makes the enemy whose recorder gets three more entries
    // here. They map spawn, die and hit to "enter", "exit" and "t", on top of what the template's
    // recorder answers to.
    void SetUp() override {
        ReactionsTest::SetUp();
        animator = enemy->GetComponent<engine::Animator>();
        auto* rec = enemy->GetComponent<Recorder>().get();
        rec->Answer(BodyEvents::OnSpawn, "enter");
        rec->Answer(BodyEvents::OnDie, "exit");
        rec->Answer(BodyEvents::OnHit, "t");
        rec->events.back().tag = "t";
        // The recorder bound its containers when the hub collected it; bind the new ones.
        hub->RemoveComponent(*rec);
        hub->AddComponent(*rec);
        Heard().clear();
    }
    static StateEvent::TimeToEvent At(float time, BodyEvents value, const char*) {
        StateEvent::TimeToEvent e;
        e.SetValue(value);
        e.eventTime = time;
        return e;
    }
    // The whole part of the time counts finished cycles and the fraction is the place in the
    // current one, so 1.3 means 0.3 into the second cycle.
    static engine::AnimatorStateInfo Info(float n) {
        engine::AnimatorStateInfo info;
        info.normalizedTime = n;
        return info;
    }
    engine::Ptr<engine::Animator> animator;
};

TEST_F(StateEventsTest, EnterExitAndTimedEventsFireOncePerCycle) {
    StateEvent events;
    events.onEnterEvent = events.onExitEvent = events.onUpdateEvent = true;
    Quarn::Events::Data::LESDoEventSelector enter, exit;
    enter.SetValue(BodyEvents::OnSpawn);
    exit.SetValue(BodyEvents::OnDie);
    events.enterEventsList = {enter};
    events.exitEventsList = {exit};
    // At 0.1 neither point is due. 0.7 passes 0.2 and 0.6, which makes two. 1.3 passes 0.2 of the
    // second cycle, making three. 2.1 first settles the 0.6 still open from that cycle, making
    // four, and at 0.1 of the third cycle nothing more is due.
    events.updateEventsList = {At(0.2f, BodyEvents::OnHit, "a"), At(0.6f, BodyEvents::OnHit, "b")};

    events.OnStateEnter(*animator, Info(0), 0);
    EXPECT_THAT(Heard(), ElementsAre("enter"));
    Heard().clear();
    events.OnStateUpdate(*animator, Info(0.1f), 0);
    EXPECT_TRUE(Heard().empty());
    events.OnStateUpdate(*animator, Info(0.7f), 0);  // both points passed in one step
    EXPECT_EQ(Heard().size(), 2u);
    events.OnStateUpdate(*animator, Info(1.3f), 0);  // wrapped: the new cycle's first point
    EXPECT_EQ(Heard().size(), 3u);
    events.OnStateUpdate(*animator, Info(2.1f), 0);  // wrapped past the unraised 0.6: it fires first
    EXPECT_EQ(Heard().size(), 4u);
    events.OnStateExit(*animator, Info(2.1f), 0);
    EXPECT_EQ(Heard().back(), "exit");
}

TEST_F(StateEventsTest, NothingIsRaisedWithoutAnLesAnimator) {
    auto bare = engine::GameObject::Create("Bare");
    auto other = bare->AddComponent<engine::Animator>();
    StateEvent events;
    events.onEnterEvent = true;
    Quarn::Events::Data::LESDoEventSelector enter;
    enter.SetValue(BodyEvents::OnSpawn);
    events.enterEventsList = {enter};
    // This animator has no LES_Animator beside it, so there is no hub to raise on and the call
    // does nothing. The same behaviour object then works with the enemy's animator, so the failed
    // lookup doesn't stick.
    events.OnStateEnter(*other, Info(0), 0);
    EXPECT_TRUE(Heard().empty());
    events.OnStateEnter(*animator, Info(0), 0);
    EXPECT_THAT(Heard(), ElementsAre("enter"));
}

TEST_F(StateEventsTest, ControllerDataConfiguresEachAnimatorsOwnStateEvents) {
    auto ctrl = engine::Resources::Load<engine::AnimatorController>("Reactions/StateEventsController");
    ASSERT_NE(ctrl, nullptr);
    ExpectNoProblems();
    // The controller is replaced on an enemy that already exists; Idle is entered on the next
    // frame and raises its enter list then.
    animator->SetController(ctrl);
    StepFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("quarter")) << "Idle's enter list came from the data";

    auto* idle = animator->GetBehaviour<StateEvent>();
    ASSERT_NE(idle, nullptr);
    EXPECT_TRUE(idle->onEnterEvent);
    ASSERT_EQ(idle->exitEventsList.size(), 1u);
    EXPECT_FALSE(idle->onUpdateEvent);

    Heard().clear();
    animator->SetTrigger("Hit");
    StepFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("half"));
    StepFrames(4);  // Hurt passes its 0.5 point once and holds at its end
    EXPECT_THAT(Heard(), ElementsAre("half", "end"));

    // A second animator gets behaviours of its own, filled from the same data.
    auto other = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Reactions/Enemy"));
    auto otherAnimator = other->GetComponent<engine::Animator>();
    otherAnimator->SetController(ctrl);
    StepFrames(1);
    auto* copy = otherAnimator->GetBehaviour<StateEvent>();
    ASSERT_NE(copy, nullptr);
    // Different objects, so a change to one animator's state events can't reach the other's.
    EXPECT_NE(copy, idle);
    EXPECT_TRUE(copy->onEnterEvent);
    ExpectNoProblems();
}

TEST_F(StateEventsTest, BadStateBehaviourDataIsReportedAndTheRestLoads) {
    auto ctrl = engine::Resources::Load<engine::AnimatorController>("Reactions/BadStateController");
    ASSERT_NE(ctrl, nullptr);
    // Both messages are there before the controller is given to an animator, so bad data shows up
    // without being played.
    EXPECT_TRUE(_log.Contains("unknown state behaviour \"NoSuchBehaviour\"")) << "named at load";
    EXPECT_TRUE(_log.Contains("onEnterEvnet")) << "a misspelt field is named";
    animator->SetController(ctrl);
    StepFrames(1);
    auto* events = animator->GetBehaviour<StateEvent>();
    ASSERT_NE(events, nullptr) << "the known behaviour is still made";
    // The misspelt field was not applied, so the flag is still false and nothing is raised on
    // entry.
    EXPECT_FALSE(events->onEnterEvent);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace reacttest
