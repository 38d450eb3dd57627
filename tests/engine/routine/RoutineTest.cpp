/*
 * Checks when coroutines begin, what each kind of wait needs before it lets them go on, and what
 * ends them early. The Runner's routines write a word to its log at the points they reach; the
 * tests move time by hand with Step and compare that log. A started routine runs at once up to its
 * first wait, and the frame loop takes it on from there.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Objects.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> log;

    Routine Timed(float seconds) {
        log.push_back("begin");
        co_await WaitForSeconds(seconds);
        log.push_back("scaled");
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("real");
    }
    Routine Child(std::string name) {
        log.push_back(name + ".in");
        co_await NextFrame();
        log.push_back(name + ".out");
    }
    Routine Parent() {
        // Awaiting a Routine runs the child to its end before the parent goes on, so "b.in" can't
        // come before "a.out".
        co_await Child("a");
        co_await Child("b");
        log.push_back("parent.done");
    }
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    // Taken by reference so that the predicate sees later changes; the caller's variable must
    // outlive the wait.
    Routine Until(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        log.push_back("until");
    }
    Routine CountFrames(int n) {
        co_await Frames(n);
        log.push_back("frames");
    }
};

class RoutineTest : public testing::EngineTest {
protected:
    // Replaces _go, so after a second call in the same test _go is the newer object.
    Ptr<Runner> MakeRunner() {
        _go = GameObject::Create("runner");
        return _go->AddComponent<Runner>();
    }
    Ptr<GameObject> _go;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesAfterTime) {
    auto r = MakeRunner();
    r->StartCoroutine(r->Timed(0.5f));
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
    Step(29, 1.0f / 60);  // 0.483 s
    EXPECT_EQ(r->log.size(), 1u);
    // 31 frames make 0.517 s, clearly past the 0.5 s wait however the sums round.
    Step(2, 1.0f / 60);
    EXPECT_EQ(r->log.back(), "scaled");
}

TEST_F(RoutineTest, ScaledWaitHoldsAtTimeScaleZeroButRealtimeRuns) {
    auto r = MakeRunner();
    r->StartCoroutine(r->Timed(0.1f));
    Step(10, 0.02f);
    ASSERT_EQ(r->log.back(), "scaled");
    Time::SetTimeScale(0);
    // At time scale zero the steps still move real time, 0.2 s here, which covers the 0.1 s
    // realtime wait.
    Step(10, 0.02f);
    EXPECT_EQ(r->log.back(), "real");

    auto other = MakeRunner();
    other->StartCoroutine(other->Timed(0.1f));
    // Two seconds of frames against a 0.1 s wait: scaled time stands still, so the log stays at
    // its first entry.
    Step(100, 0.02f);
    EXPECT_EQ(other->log.back(), "begin");
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
    auto r = MakeRunner();
    r->StartCoroutine(r->Parent());
    Step(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"a.in", "a.out", "b.in", "b.out", "parent.done"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingOwnerStopsRoutines) {
    auto r = MakeRunner();
    RoutineHandle h = r->StartCoroutine(r->Forever());
    Step(2);
    const auto ticks = r->log.size();
    _go->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    Step(3);
    _go->SetActive(true);
    Step(3);
    EXPECT_EQ(r->log.size(), ticks);  // reactivation does not bring it back

    r->StartCoroutine(r->Forever());
    Destroy(_go);
    Step(3);  // the frame must not resume a routine of a destroyed object
    // Nobody reset this pointer: a Ptr compares equal to null once its object is gone.
    EXPECT_TRUE(r == nullptr);
}

TEST_F(RoutineTest, StoppingByHandleAndStartingOnInactiveObject) {
    auto r = MakeRunner();
    RoutineHandle h = r->StartCoroutine(r->Forever());
    r->StopCoroutine(h);
    Step(2);
    // The one entry is the tick written inside StartCoroutine, before the stop.
    EXPECT_EQ(r->log.size(), 1u);

    _go->SetActive(false);
    RoutineHandle none = r->StartCoroutine(r->Forever());
    EXPECT_FALSE(none.IsRunning());
    EXPECT_TRUE(_log.Count(LogType::Warning) > 0);
}

TEST_F(RoutineTest, PredicateAndFrameCountWaits) {
    auto r = MakeRunner();
    bool flag = false;
    r->StartCoroutine(r->Until(flag));
    r->StartCoroutine(r->CountFrames(3));
    Step(2);
    EXPECT_TRUE(r->log.empty());
    // Two of the three frames have passed. With the flag set, both waits end in the third, and
    // their order within it is left open, hence the unordered match.
    flag = true;
    Step();
    EXPECT_THAT(r->log, ::testing::UnorderedElementsAre("until", "frames"));
}

TEST_F(RoutineTest, DetachedDelayResumesOnFrameLoop) {
    bool done = false;
    // The coroutine reads its captures from the lambda object, so task as well as done must live
    // until it has finished; a temporary lambda would leave it with dangling references.
    auto task = [&]() -> Routine {
        co_await DelayMilliseconds(100);
        done = true;
    };
    StartDetached(task());
    // On paper 5 * 0.02 s is the full 100 ms, but the delay is still pending here; the sixth frame
    // ends it.
    Step(5, 0.02f);
    EXPECT_FALSE(done);
    Step(1, 0.02f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
