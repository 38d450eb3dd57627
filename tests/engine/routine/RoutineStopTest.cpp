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

}  // namespace
}  // namespace engine
