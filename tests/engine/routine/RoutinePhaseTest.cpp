// Where in the frame each wait resumes, against the behaviour hooks around it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// One list for hooks and routines, so it shows their order relative to each other. It outlives a
// test, which is why SetUp empties it.
std::vector<std::string> g_calls;

class PhaseProbe : public Behaviour {
public:
    void FixedUpdate() override { g_calls.push_back("FixedUpdate"); }
    void Update() override { g_calls.push_back("Update"); }
    void LateUpdate() override { g_calls.push_back("LateUpdate"); }

    Routine AfterFixed() {
        co_await WaitForFixedUpdate();
        g_calls.push_back("fixed-resume");
    }
    Routine AtEnd() {
        co_await EndOfFrame();
        g_calls.push_back("end-resume");
    }
    Routine Next() {
        co_await NextFrame();
        g_calls.push_back("next-resume");
    }
    // Waits on a routine that was started by itself, through its handle, rather than on a nested
    // one.
    Routine Awaiting(RoutineHandle other) {
        co_await WaitFor(other);
        g_calls.push_back("awaited");
    }
};

class RoutinePhaseTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _probe = GameObject::Create("probe")->AddComponent<PhaseProbe>();
        // A first frame gets the new probe going before the log is emptied. Its length is one
        // whole fixed step, so no time is left over to bring the next fixed step early.
        Step(1, 0.02f);
        g_calls.clear();
    }
    Ptr<PhaseProbe> _probe;
};

TEST_F(RoutinePhaseTest, EachWaitResumesInItsPhase) {
    // Started in the reverse of the expected order, so the result shows that the phase decides and
    // not the order of starting.
    _probe->StartCoroutine(_probe->AtEnd());
    _probe->StartCoroutine(_probe->Next());
    _probe->StartCoroutine(_probe->AfterFixed());
    Step(1, 0.02f);  // exactly one fixed step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"FixedUpdate", "fixed-resume", "Update", "next-resume",
                                                 "LateUpdate", "end-resume"}));
}

TEST_F(RoutinePhaseTest, FixedWaitHoldsThroughFramesWithoutAFixedStep) {
    _probe->StartCoroutine(_probe->AfterFixed());
    // Shorter than a fixed step, so FixedUpdate does not run and the wait holds. The 0.02 s frame
    // below brings one, and the routine resumes right behind that hook, at index 1.
    Step(1, 0.005f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Update", "LateUpdate"}));
    g_calls.clear();
    Step(1, 0.02f);
    EXPECT_EQ(g_calls.at(1), "fixed-resume");
}

TEST_F(RoutinePhaseTest, AwaitingAStoppedRoutineResumesToo) {
    const RoutineHandle waiting = _probe->StartCoroutine(_probe->AtEnd());
    _probe->StartCoroutine(_probe->Awaiting(waiting));
    // A stop counts as an end for whoever waits: Awaiting goes on once, though AtEnd never gets
    // past its own wait.
    _probe->StopCoroutine(waiting);
    Step(2, 0.005f);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "awaited"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "end-resume"), 0);
}

}  // namespace
}  // namespace engine
