/*
 * Runs an animator frame by frame through a small controller built in code and checks which state
 * it is in, which events reached the object and how often it warned. The state hooks and event
 * receivers append lines to a journal reached through a global pointer, because the engine calls
 * them with no reference to the fixture. A test sets parameters or calls Play, lets Step advance
 * the frames, then reads the state and the journal. Frames here last 1/60 s, so 18 of them make
 * 0.3 s. A second fixture loads its controller from JSON that it writes before the base set-up.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Points at the running fixture's _journal and is null outside it. The hooks and receivers below
// dereference it unchecked, so a test that uses them has to derive from AnimatorTest or set it
// first.
std::vector<std::string>* g_journal = nullptr;

// Records the three state hooks with the normalised time it was given.
class JournalBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        // In the controller below this behaviour hangs on Attack alone, so an "enter other" line
        // would mean the hook was handed the wrong state.
        g_journal->push_back(info.IsName("Attack") ? "enter Attack" : "enter other");
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        lastTime = info.normalizedTime;
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
        g_journal->push_back("exit Attack");
    }
    // Stays at -1 until the first update hook runs, which keeps a missing update apart from a time
    // of 0.
    float lastTime = -1;
};

class Relay : public Behaviour {
public:
    void OnHit(const AnimationEvent& e) {
        // The float is written as whole tenths, 1.5 as 15, since std::to_string would spell it
        // 1.500000.
        g_journal->push_back("hit " + e.stringParameter + " " + std::to_string(e.intParameter) + " " +
                             std::to_string(static_cast<int>(e.floatParameter * 10)));
    }
    void Warning() { g_journal->push_back("warning"); }
};

class AnimatorTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_journal = &_journal;
        RegisterStateBehaviour<JournalBehaviour>("JournalBehaviour");
        AnimationEvents::Bind<Relay>("OnHit", &Relay::OnHit);
        AnimationEvents::Bind<Relay>("Warning", &Relay::Warning);

        _ctrl = std::make_unique<AnimatorController>();
        using T = AnimatorControllerParameterType;
        using M = AnimatorConditionMode;
        auto& c = *_ctrl;
        // speed starts at 1, so by default run alone decides whether Idle goes to Run; a test must
        // lower speed to see the second condition refuse.
        c.parameters = {{"run", T::Bool, 0, 0, false},
                        {"speed", T::Float, 1, 0, false},
                        {"attack", T::Trigger, 0, 0, false},
                        {"hits", T::Int, 0, 0, false}};
        AnimatorStateData idle{"Idle", 1, 1, true, {}, {}};
        AnimatorStateData run{"Run", 0.5f, 1, true, {AnimationEvent{0.25f, "Warning", "", 0, 0}}, {}};
        AnimatorStateData attack{
            "Attack", 0.6f, 1, false, {AnimationEvent{0.3f, "OnHit", "bite", 2, 1.5f}}, {"JournalBehaviour"}};
        AnimatorStateData death{"Death", 1, 1, false, {}, {}};
        c.states = {idle, run, attack, death};
        // Attack to Idle has no condition and waits for the end of the clip instead; the other
        // four depend on their conditions alone. The Any State rows apply whatever the current
        // state is, so hits at 3 leads from Idle to Death.
        c.transitions = {
            {"Any State", "Attack", false, 1, false, {{"attack", M::If, 0}}},
            {"Any State", "Death", false, 1, false, {{"hits", M::Greater, 2}}},
            {"Idle", "Run", false, 1, false, {{"run", M::If, 0}, {"speed", M::Greater, 0.5f}}},
            {"Run", "Idle", false, 1, false, {{"run", M::IfNot, 0}}},
            {"Attack", "Idle", true, 1, false, {}},
        };
        // _ctrl owns the controller and the world is merely told about it, so TearDown has to take
        // the registration back before the fixture frees the object.
        engine().world().RegisterObject(c);
        _go = GameObject::Create("Enemy");
        _go->AddComponent<Relay>();
        _anim = _go->AddComponent<Animator>();
        _anim->SetController(Ptr<AnimatorController>(_ctrl.get()));
    }
    void TearDown() override {
        engine().world().UnregisterObject(*_ctrl);
        EngineTest::TearDown();
        // Cleared after the base tear-down, so that a hook running during it still has a journal
        // to write to.
        g_journal = nullptr;
    }
    bool In(std::string_view state) { return _anim->GetCurrentAnimatorStateInfo(0).IsName(state); }

    std::vector<std::string> _journal;
    std::unique_ptr<AnimatorController> _ctrl;
    Ptr<GameObject> _go;
    Ptr<Animator> _anim;
};

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    Step(1);
    EXPECT_TRUE(In("Idle"));
    _anim->SetBool("run", true);
    // With run true and speed 0.2 the test 0.2 > 0.5 fails and Idle stays; 0.9 below lets it
    // through. The hash and the name reach the same parameter.
    _anim->SetFloat(Animator::StringToHash("speed"), 0.2f);  // both conditions must hold
    Step(1);
    EXPECT_TRUE(In("Idle"));
    _anim->SetFloat("speed", 0.9f);
    Step(1);
    EXPECT_TRUE(In("Run"));
    EXPECT_TRUE(_anim->GetBool("run"));
    _anim->SetBool("run", false);
    Step(1);
    EXPECT_TRUE(In("Idle"));
    // 3 is the smallest integer that passes "greater than 2". Unlike a trigger, it keeps its value
    // after the transition.
    _anim->SetInteger("hits", 3);
    Step(1);
    EXPECT_TRUE(In("Death"));
    EXPECT_EQ(_anim->GetInteger("hits"), 3);
}

TEST_F(AnimatorTest, TriggersAreUsedUpAndExitTimeReturns) {
    Step(1);
    _anim->SetTrigger("attack");
    Step(1);
    EXPECT_TRUE(In("Attack"));
    Step(1);
    EXPECT_TRUE(In("Attack"));  // the trigger was consumed: no re-entry
    Step(36);                   // 0.6 s clip
    EXPECT_TRUE(In("Idle"));
    // The journal covers the whole visit: one entry, one event and one exit. A second entry or a
    // repeated event would add lines and fail the comparison.
    EXPECT_EQ(_journal, (std::vector<std::string>{"enter Attack", "hit bite 2 15", "exit Attack"}));
    // Set and reset before a frame runs, the trigger is never seen by a transition.
    _anim->SetTrigger("attack");
    _anim->ResetTrigger("attack");
    Step(2);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, StateBehaviourSeesNormalisedTime) {
    // Play works before the first step, so Attack's clock counts from the start and 18 frames give
    // 0.3 / 0.6 = 0.5.
    _anim->Play("Attack");
    Step(18);  // 0.3 of 0.6 s
    auto* b = _anim->GetBehaviour<JournalBehaviour>();
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->lastTime, 0.5f, 1e-3f);
    EXPECT_NEAR(_anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, LoopingClipEventsFireEveryLoopAndSpeedScalesTime) {
    _anim->Play("Run");
    // Without run the Run to Idle transition would end the looping early. The speed parameter set
    // next feeds transitions; SetSpeed further down is the playback rate.
    _anim->SetBool("run", true);
    _anim->SetFloat("speed", 1);
    Step(60);  // two loops of 0.5 s
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "warning"), 2);
    _anim->SetSpeed(2);
    // At double speed 30 frames cover 1 s of clip, again two loops, which brings the count from 2
    // to 4.
    Step(30);
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "warning"), 4);
}

TEST_F(AnimatorTest, BadNamesWarnOnceAndChangeNothing) {
    _anim->SetBool("flying", true);
    _anim->SetBool("flying", true);
    _anim->SetFloat("run", 3);  // wrong kind
    _anim->Play("Nowhere");
    // Reading an unknown bool gives false and adds no warning here, as "flying" has already been
    // reported.
    EXPECT_FALSE(_anim->GetBool("flying"));
    EXPECT_EQ(_log.Count(LogType::Warning), 3);  // once per name: flying, run (kind), Nowhere
    Step(1);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, NonFiniteSpeedIsRefusedAndTimeStaysFinite) {
    _anim->Play("Attack");
    _anim->SetSpeed(std::numeric_limits<float>::quiet_NaN());
    _anim->SetSpeed(std::numeric_limits<float>::infinity());
    // Both values are refused and the old speed of 1 stays, with one warning for the two calls. A
    // NaN let in would spoil the clip time for good, since whatever is added to NaN stays NaN.
    EXPECT_EQ(_anim->speed(), 1.0f);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    Step(18);
    EXPECT_NEAR(_anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
    // 18 + 30 frames make 0.8 s, past the 0.6 s clip.
    Step(30);  // the clip still ends and its exit transition still runs
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, EventWithoutReceiverWarnsOnce) {
    auto lone = GameObject::Create("Lone");
    auto a = lone->AddComponent<Animator>();
    a->SetController(Ptr<AnimatorController>(_ctrl.get()));
    a->Play("Attack");
    // 40 frames outlast the clip, so each Play passes the OnHit event. This object has no Relay to
    // receive it, and the second miss stays silent.
    Step(40);
    a->Play("Attack");
    Step(40);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("OnHit"));
}

TEST_F(AnimatorTest, DisabledAnimatorsStandStillAndStartOverWhenBack) {
    _anim->Play("Run");
    Step(1);
    _anim->SetEnabled(false);
    Step(10);
    // The fixture's animator is the only one in this test, so disabling it leaves the system with
    // none.
    EXPECT_EQ(engine().world().GetSystem<AnimatorSystem>().count(), 0u);
    _anim->SetEnabled(true);
    Step(1);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, NoControllerIsHarmless) {
    auto go = GameObject::Create("Bare");
    auto a = go->AddComponent<Animator>();
    Step(3);
    a->SetTrigger("attack");
    // With no controller there is no current state, which reads as hash 0.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().shortNameHash, 0);
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
}

TEST_F(AnimatorTest, DestroyedMidEventStopsCleanly) {
    // Destroys its own object from inside the event call, while the animator is still in the
    // middle of its update.
    struct Killer : Behaviour {
        void OnHit() { Destroy(gameObject()); }
    };
    AnimationEvents::Bind<Killer>("OnHit", &Killer::OnHit);
    _go->AddComponent<Killer>();
    _anim->Play("Attack");
    Step(30);
    // The handle does not keep the object alive: it compares equal to null once the object is
    // gone. The steps after it make sure later frames cope without the animator.
    EXPECT_EQ(_go, nullptr);
    Step(5);
}

// Controllers and tails come from editor data: the registered names must load.
class AnimDataTest : public testing::EngineTest {
protected:
    std::filesystem::path DataDir() const override { return _data.path(); }
    void SetUp() override {
        std::filesystem::create_directories(_data.path() / "resources" / "Anim");
        // The stream is a temporary that closes at the end of this statement, so the complete file
        // is on disk before the base set-up runs. Load names it relative to resources and without
        // the extension.
        std::ofstream(_data.path() / "resources" / "Anim" / "Door.json") << R"({
  "type": "AnimatorController",
  "fields": {
    "parameters": [ { "name": "open", "type": "Bool" } ],
    "states": [ { "name": "Closed", "length": 1 }, { "name": "Open", "length": 0.5, "loop": false } ],
    "transitions": [ { "from": "Closed", "to": "Open", "conditions": [ { "parameter": "open", "mode": "If" } ] } ]
  }
})";
        EngineTest::SetUp();
        RegisterAnimTypes();
        RegisterAnimTypes();  // twice is harmless
    }
    testing::TempDir _data;
};

TEST_F(AnimDataTest, RegisteredTypesLoadFromData) {
    EXPECT_NE(ComponentRegistry::Find("Animator"), nullptr);
    EXPECT_NE(ComponentRegistry::Find("TailAnimator"), nullptr);
    Ptr<AnimatorController> ctrl = Resources::Load<AnimatorController>("Anim/Door");
    ASSERT_NE(ctrl, nullptr);
    auto go = GameObject::Create("Door");
    auto a = go->AddComponent<Animator>();
    a->SetController(ctrl);
    Step(1);
    a->SetBool("open", true);
    // One frame must be enough to leave the 1 s Closed clip, so a transition whose JSON gives no
    // exit time must not wait for the clip's end.
    Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Open"));
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace engine
