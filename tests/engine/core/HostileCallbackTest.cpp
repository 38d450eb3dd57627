// Game code called by the engine that destroys its own object at once, or throws.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackScope.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Counts the destructors of both Tracked and Recorder; the fixture sets it back to zero before
// each test.
int g_freed = 0;

// Counts its own destructor, so a test sees when its memory goes.
class Tracked : public Behaviour {
public:
    ~Tracked() override { ++g_freed; }
    int value = 7;
};

class DestroyInCallbackTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_freed = 0;
    }
};

TEST_F(DestroyInCallbackTest, DeadToEveryHandleAtOnceAndFreedWhenTheOutermostCallReturns) {
    auto go = GameObject::Create("victim");
    auto tracked = go->AddComponent<Tracked>();
    // Both handles turn null on destruction, so only a raw pointer can show whether the memory is
    // still there.
    Tracked* raw = tracked.get();
    Event<> outer, inner;
    int readInside = 0;
    // The destruction happens two calls deep. The object has to outlast not only this callback but
    // also the outer one, which reads it after inner.Invoke has returned.
    inner.AddListener([&] { DestroyImmediate(go.get()); });
    outer.AddListener([&] {
        inner.Invoke();
        EXPECT_EQ(go, nullptr);
        EXPECT_EQ(tracked, nullptr);
        EXPECT_EQ(g_freed, 0) << "freed while a caller up the stack could still read it";
        readInside = raw->value;
    });
    outer.Invoke();
    EXPECT_EQ(readInside, 7);
    // Freed by the time the outer raise returned, with no frame stepped in between.
    EXPECT_EQ(g_freed, 1);

    // Outside every callback, destroying at once frees at once.
    auto other = GameObject::Create("other");
    other->AddComponent<Tracked>();
    DestroyImmediate(other.get());
    EXPECT_EQ(g_freed, 2);
    EXPECT_EQ(CallbackScope::IsOpen(), false);
}

// A behaviour that records what it saw right after destroying itself, into the test's storage.
struct SeenAfterDestroy {
    // Both start values are the opposite of what the test expects, so it fails if Update never
    // ran.
    bool alive = true;
    int freed = -1;
};
SeenAfterDestroy g_seen;

class Recorder : public Behaviour {
public:
    void Update() override {
        DestroyImmediate(this);
        // A handle made from this after the destruction is already empty, even though the member
        // function is still running.
        g_seen.alive = static_cast<bool>(Ptr<Recorder>(this));
        g_seen.freed = g_freed;
        _afterDestroy = 1;  // a write to its own member: freed memory unless the frame keeps it
    }
    ~Recorder() override { ++g_freed; }

private:
    int _afterDestroy = 0;
};

TEST_F(DestroyInCallbackTest, AComponentThatDestroysItselfInUpdateCanStillTouchItsMembers) {
    // The fixture resets g_freed but not this record.
    g_seen = {};
    GameObject::Create("r")->AddComponent<Recorder>();
    Step();
    EXPECT_FALSE(g_seen.alive);
    EXPECT_EQ(g_seen.freed, 0);
    EXPECT_EQ(g_freed, 1);
}

// --- exceptions -----------------------------------------------------------------------------------

// Throws from the one hook it is told to.
class Thrower : public Behaviour {
public:
    // Static, so it outlives a test and would reach Throwers made later; the tests that set it
    // clear it when done.
    static inline std::string s_throwIn;
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override {
        // Counted before the possible throw, so an Update that throws is counted as well.
        ++updates;
        Maybe("Update");
    }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }
    void OnApplicationQuit() override { Maybe("OnApplicationQuit"); }
    int updates = 0;

private:
    void Maybe(const char* hook) {
        if (s_throwIn == hook) throw std::runtime_error(std::string("boom in ") + hook);
    }
};

class Counter : public Behaviour {
public:
    void Update() override { ++updates; }
    void OnApplicationQuit() override { quit = true; }
    int updates = 0;
    bool quit = false;
};

class ThrowingSystem : public System {
public:
    void Update() override {
        // Counted first, because the throw on the next line ends every run.
        ++runs;
        throw std::logic_error("system boom");
    }
    int runs = 0;
};

using HookExceptionTest = testing::EngineTest;

TEST_F(HookExceptionTest, AnExceptionInAnyHookIsLoggedNamingTheObjectAndTheFrameGoesOn) {
    const char* hooks[] = {"Awake",      "OnEnable",  "Start",     "FixedUpdate",      "Update",
                           "LateUpdate", "OnDisable", "OnDestroy", "OnApplicationQuit"};
    for (const char* hook : hooks) {
        SCOPED_TRACE(hook);
        // Gives every hook a fresh engine and log. Tearing down first pairs with the SetUp that
        // ran before the test body, and the last SetUp here pairs with the TearDown that follows
        // it.
        TearDown();
        SetUp();
        // Must be set before the component is added, since Awake and OnEnable already run inside
        // AddComponent.
        Thrower::s_throwIn = hook;
        auto bystander = GameObject::Create("bystander")->AddComponent<Counter>();
        auto go = GameObject::Create("Thrower");
        go->AddComponent<Thrower>();
        EXPECT_NO_THROW(Step(3));
        // The quit case keeps its object to the end, where quitting calls it.
        if (std::string(hook) != "OnApplicationQuit") {
            // This runs outside any frame, so what OnDisable or OnDestroy throws has to be caught
            // on the destroy path itself, not by the frame loop.
            EXPECT_NO_THROW(engine().world().DestroyImmediate(*go));
        }
        EXPECT_NO_THROW(Step(2));
        EXPECT_NO_THROW(engine().Quit());
        // Three frames before the destruction and two after it make 5, whichever hook threw.
        EXPECT_EQ(bystander->updates, 5) << "the rest of each frame ran";
        EXPECT_TRUE(bystander->quit);
        EXPECT_EQ(Time::frameCount(), 5);
        // A lower bound, because the number depends on the hook: Awake throws once, Update in each
        // of the three frames the object lives.
        EXPECT_GE(_log.Count(LogType::Exception), 1);
        EXPECT_TRUE(_log.Contains(std::string(hook) + " of 'Thrower' threw: boom in " + hook));
    }
    Thrower::s_throwIn.clear();
}

TEST_F(HookExceptionTest, AThrowingStartStillLeavesTheBehaviourItsUpdates) {
    Thrower::s_throwIn = "Start";
    auto t = GameObject::Create("t")->AddComponent<Thrower>();
    Step(3);
    Thrower::s_throwIn.clear();
    // Three updates in three frames: Update still ran in the very frame whose Start threw. The
    // single exception shows that Start is not tried again.
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(_log.Count(LogType::Exception), 1);
}

TEST_F(HookExceptionTest, ASystemThatThrowsLeavesTheRestOfTheFrameRunning) {
    // Asking the world for the system is enough to have it run in each frame.
    auto& sys = engine().world().GetSystem<ThrowingSystem>();
    auto counter = GameObject::Create("bystander")->AddComponent<Counter>();
    EXPECT_NO_THROW(Step(10));
    EXPECT_EQ(sys.runs, 10);
    EXPECT_EQ(counter->updates, 10);
    // Ten frames give ten entries, so a system that throws is neither dropped nor silenced after
    // its first failure.
    EXPECT_EQ(_log.Count(LogType::Exception), 10);
    // The message for a system carries its type name, where the one for a hook names the object.
    EXPECT_TRUE(_log.Contains("ThrowingSystem threw in its frame phase: system boom"));
}

}  // namespace
}  // namespace engine
