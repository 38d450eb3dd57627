// Stops asked for while the routine is on the stack, and which frame a frame wait ends in.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Stopper : public Behaviour {
public:
    std::vector<std::string> log;
    RoutineHandle self, other;
    bool startInUpdate = false;

    void Update() override {
        if (!startInUpdate) return;
        startInUpdate = false;
        log.push_back("update-start");
        StartCoroutine(Ticker("u"));
    }

    Routine Ticker(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        co_await NextFrame();  // by now the starter holds the handle
        log.push_back("a");
        StopCoroutine(self);
        log.push_back("b");  // runs on to its wait
        co_await NextFrame();
        log.push_back("never");
    }
    Routine DeactivatesItsObject() {
        log.push_back("a");
        gameObject().SetActive(false);
        log.push_back("b");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine StopsTheStarter() {
        StopCoroutine(other);
        log.push_back("child");
        co_await NextFrame();
        log.push_back("child-again");
    }
    Routine Starter() {
        co_await NextFrame();
        log.push_back("starter");
        StartCoroutine(StopsTheStarter());
        log.push_back("starter-on");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine TwoFrames() {
        co_await Frames(2);
        log.push_back("two");
    }
};

class RoutineStopTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _go = GameObject::Create("stopper");
        _s = _go->AddComponent<Stopper>();
        Step();
    }
    Ptr<GameObject> _go;
    Ptr<Stopper> _s;
};

TEST_F(RoutineStopTest, StoppingItselfEndsAtTheNextWait) {
    _s->self = _s->StartCoroutine(_s->StopsItself());
    Step(3);
    EXPECT_FALSE(_s->self.IsRunning());
    EXPECT_EQ(_s->log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RoutineStopTest, DeactivatingItsObjectFromInsideEndsAtTheNextWait) {
    const RoutineHandle h = _s->StartCoroutine(_s->DeactivatesItsObject());
    EXPECT_FALSE(h.IsRunning());
    _go->SetActive(true);
    Step(3);
    EXPECT_EQ(_s->log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RoutineStopTest, ARoutineStartedInsideCanStopItsStarter) {
    _s->other = _s->StartCoroutine(_s->Starter());
    Step(3);
    EXPECT_FALSE(_s->other.IsRunning());
    EXPECT_EQ(_s->log, (std::vector<std::string>{"starter", "child", "starter-on", "child-again"}));
}

TEST_F(RoutineStopTest, FrameWaitsEndInTheNextFrameWhereverTheyStart) {
    _s->StartCoroutine(_s->Ticker("between"));  // between frames: the next step resumes it
    _s->startInUpdate = true;                   // before this frame's routine pass: not this frame
    Step();
    EXPECT_EQ(_s->log, (std::vector<std::string>{"between", "update-start", "u", "between"}));
    _s->log.clear();
    Step();
    EXPECT_EQ(_s->log, (std::vector<std::string>{"between", "u"}));
}

TEST_F(RoutineStopTest, FramesWaitsThatManyFrames) {
    _s->StartCoroutine(_s->TwoFrames());
    Step();
    EXPECT_TRUE(_s->log.empty());
    Step();
    EXPECT_EQ(_s->log, (std::vector<std::string>{"two"}));
}

// --- the routines of an owner ------------------------------------------------------------------------

// Stops another routine of its owner when its own frame is destroyed (a guard in its locals).
struct StopOnDestroy {
    RoutineHandle* target;
    std::vector<std::string>* log;
    ~StopOnDestroy() {
        log->push_back("guard");
        StopRoutine(*target);
    }
};

class Crew : public Behaviour {
public:
    std::vector<std::string> log;
    RoutineHandle guarded;
    Routine Wait(std::string name) {
        co_await NextFrame();
        log.push_back(name);
    }
    Routine Guard() {
        StopOnDestroy guard{&guarded, &log};
        for (;;)
            co_await NextFrame();
    }
};

using RoutineOwnersTest = testing::EngineTest;

// Among many routines of many owners, only the owner's own stop; the others run on, slots reused
// by later routines included.
TEST_F(RoutineOwnersTest, StoppingAnOwnersRoutinesLeavesEveryOtherOwnersAlone) {
    std::vector<Ptr<Crew>> crews, siblings;  // two behaviours on each of five objects
    for (int i = 0; i < 5; ++i) {
        auto go = GameObject::Create("crew");
        crews.push_back(go->AddComponent<Crew>());
        siblings.push_back(go->AddComponent<Crew>());
        siblings.back()->StartCoroutine(siblings.back()->Wait("sibling"));
        for (int k = 0; k < 3; ++k)
            crews.back()->StartCoroutine(crews.back()->Wait("own"));
    }
    crews[1]->StopAllCoroutines();
    crews[2]->gameObject().SetActive(false);  // the object's routines, its other behaviour's too
    crews[2]->gameObject().SetActive(true);
    DestroyImmediate(crews[3].get());
    crews[1]->StartCoroutine(crews[1]->Wait("later"));
    Step();
    EXPECT_EQ(crews[0]->log, (std::vector<std::string>{"own", "own", "own"}));
    EXPECT_EQ(crews[1]->log, (std::vector<std::string>{"later"}));
    EXPECT_TRUE(crews[2]->log.empty());
    EXPECT_EQ(crews[4]->log.size(), 3u);
    const std::vector<std::string> ran{"sibling"};
    EXPECT_EQ(siblings[1]->log, ran);
    EXPECT_TRUE(siblings[2]->log.empty());
    EXPECT_EQ(siblings[3]->log, ran);
    EXPECT_EQ(siblings[4]->log, ran);
}

// A routine whose frame, as it is destroyed, stops another routine of the same owner, and the owner
// destroyed while both wait: each frame goes once, nothing is touched after it went.
TEST_F(RoutineOwnersTest, AFrameThatStopsItsSiblingAsItGoesIsSafe) {
    auto crew = GameObject::Create("crew")->AddComponent<Crew>();
    crew->guarded = crew->StartCoroutine(crew->Wait("waited"));
    const RoutineHandle guard = crew->StartCoroutine(crew->Guard());
    crew->StopAllCoroutines();
    EXPECT_FALSE(guard.IsRunning());
    EXPECT_FALSE(crew->guarded.IsRunning());
    EXPECT_EQ(crew->log, (std::vector<std::string>{"guard"}));
    // The guard stopping its own sibling when only the guard is stopped.
    crew->log.clear();
    crew->guarded = crew->StartCoroutine(crew->Wait("waited"));
    const RoutineHandle second = crew->StartCoroutine(crew->Guard());
    StopRoutine(second);
    EXPECT_FALSE(crew->guarded.IsRunning());
    // A guard that stops its own routine as its frame goes: released once (twice, two later routines
    // would share its slot).
    crew->guarded = {};
    const RoutineHandle self = crew->StartCoroutine(crew->Guard());
    crew->guarded = self;
    StopRoutine(self);
    const RoutineHandle a = crew->StartCoroutine(crew->Wait("a")), b = crew->StartCoroutine(crew->Wait("b"));
    EXPECT_NE(a.slot, b.slot);
    crew->guarded = crew->StartCoroutine(crew->Wait("waited"));
    crew->StartCoroutine(crew->Guard());
    DestroyImmediate(&crew->gameObject());
    Step(2);
}

}  // namespace
}  // namespace engine
