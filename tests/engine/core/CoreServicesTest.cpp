// Time, Application, Debug, Random and the object queries game code leans on.
#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Global, so it outlives each test; the fixture empties it in SetUp.
std::vector<std::string> g_calls;

// Writes each hook it overrides as object name plus hook, such as "q.OnApplicationQuit", so a test
// can compare a whole call order at once. It has no OnDisable, so being switched off leaves no
// entry.
class Marker : public Behaviour {
public:
    void Awake() override { g_calls.push_back(gameObject().name() + ".Awake"); }
    void OnEnable() override { g_calls.push_back(gameObject().name() + ".OnEnable"); }
    void Start() override { g_calls.push_back(gameObject().name() + ".Start"); }
    void Update() override { g_calls.push_back(gameObject().name() + ".Update"); }
    void OnDestroy() override { g_calls.push_back(gameObject().name() + ".OnDestroy"); }
    void OnApplicationQuit() override { g_calls.push_back(gameObject().name() + ".OnApplicationQuit"); }
};

// Adds a second component to its own object from inside Update.
class Grower : public Behaviour {
public:
    void Update() override {
        // Only the first Update adds a Marker; without the flag the second frame would log another
        // Awake and OnEnable.
        if (!_grown) gameObject().AddComponent<Marker>();
        _grown = true;
    }
    bool _grown = false;
};

class Logger : public Behaviour {
public:
    void Update() override { Debug::LogWarning("{0} saw {1} and {0}", "hero", 3); }
};

class CoreServicesTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(CoreServicesTest, ClocksScaledUnscaledFixedAndReal) {
    Step(3, 0.1f);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::time(), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::SetTimeScale(0.5f);
    Step(2, 0.1f);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6f);
    // The first three frames ran at full scale and gave 0.3 s. At half scale each 0.1 s frame adds
    // 0.05 s, so 0.3 + 2 * 0.05 = 0.4, while the unscaled clock reaches 5 * 0.1 = 0.5.
    EXPECT_NEAR(Time::time(), 0.4f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-5f);
    // This clock too follows the frame lengths handed to Step, not the time the test takes to run.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-5);
}

TEST_F(CoreServicesTest, QuitRunsOnApplicationQuitAndTheNotificationOnce) {
    GameObject::Create("q")->AddComponent<Marker>();
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    int notified = 0;
    Application::quitting().AddListener([&] { ++notified; });
    Step();
    // Drops the wake, start and update entries of the first frame, so that what is left can only
    // come from quitting.
    g_calls.clear();
    Application::Quit();  // outside a frame: at once
    EXPECT_TRUE(Application::isQuitting());
    // A second request, this time straight to the engine, must neither notify nor call the hook
    // again.
    engine().Quit();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"q.OnApplicationQuit"}));
    Step();  // the loop is over
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(CoreServicesTest, LogNotificationCarriesTextTraceAndType) {
    std::vector<LogEntry> seen;
    // Kept in a variable so the same delegate can be handed to RemoveListener. It captures a local
    // by reference, so it must be off the list before the test returns.
    Delegate<void(const LogEntry&)> listener([&](const LogEntry& e) { seen.push_back(e); });
    Debug::logMessageReceived().AddListener(listener);
    GameObject::Create("Watcher")->AddComponent<Logger>();
    Step(2);
    Debug::logMessageReceived().RemoveListener(listener);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].condition, "hero saw 3 and hero");  // positional arguments reused
    EXPECT_EQ(seen[0].type, LogType::Warning);
    // The trace text holds the frame number, which is 1 for the first step, and the name of the
    // object whose Update logged.
    EXPECT_NE(seen[0].stackTrace.find("frame 1"), std::string::npos) << seen[0].stackTrace;
    EXPECT_NE(seen[0].stackTrace.find("Watcher"), std::string::npos) << seen[0].stackTrace;
    Debug::Log("plain");
    // An assertion that holds logs nothing, which the last check confirms by looking for its text.
    Debug::Assert(true, "never");
    Debug::Assert(false, "broken");
    Debug::LogException(std::runtime_error("boom"));
    EXPECT_EQ(_log.Count(LogType::Assert), 1);
    EXPECT_EQ(_log.Count(LogType::Exception), 1);
    EXPECT_TRUE(_log.Contains("boom"));
    EXPECT_FALSE(_log.Contains("never"));
}

TEST_F(CoreServicesTest, RandomIsSeededAndKeepsItsRanges) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(Random::value());
    // The same seed must replay the same sequence, so the values are compared exactly, with no
    // tolerance.
    Random::InitState(42);
    for (float v : first)
        EXPECT_EQ(Random::value(), v);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        // The integer form leaves out its maximum, so this gives 4, 5 or 6, while the float form
        // above may reach its upper bound.
        const int n = Random::Range(4, 7);
        EXPECT_GE(n, 4);
        EXPECT_LT(n, 7);
        EXPECT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-5f);
        EXPECT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-5f);
        EXPECT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-4f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);  // empty range: its minimum
}

TEST_F(CoreServicesTest, ComponentAddedMidFrameWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject::Create("g")->AddComponent<Grower>();
    Step();
    // Grower logs nothing itself, so these entries are the Marker's. Adding it ran Awake and
    // OnEnable inside AddComponent; Start and the first Update wait for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"g.Awake", "g.OnEnable"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"g.Start", "g.Update"}));
}

TEST_F(CoreServicesTest, DelayedDestroyWaitsItsGameTime) {
    auto go = GameObject::Create("d");
    go->AddComponent<Marker>();
    Destroy(go, 0.1f);
    Step(5, 1.0f / 60);  // 0.083 s
    EXPECT_NE(go, nullptr);
    // Seven frames make about 0.117 s, clearly past the delay. Six would land on 0.1 s itself,
    // where float rounding could decide the result.
    Step(2, 1.0f / 60);
    EXPECT_EQ(go, nullptr);
    EXPECT_EQ(g_calls.back(), "d.OnDestroy");
}

TEST_F(CoreServicesTest, QueriesOverChildrenParentsAndScenesHonourInactive) {
    auto root = GameObject::Create("root");
    auto child = GameObject::Create("child");
    auto grandchild = GameObject::Create("grandchild");
    child->transform().SetParent(Ptr<Transform>(root->transform()));
    grandchild->transform().SetParent(Ptr<Transform>(child->transform()));
    root->AddComponent<Marker>();
    grandchild->AddComponent<Marker>();
    // Only the middle object is switched off. The grandchild keeps its own flag but is inactive in
    // the hierarchy, and the queries go by the latter.
    child->SetActive(false);

    // The search includes the object it starts from: the one match is the root's own Marker.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The inactive grandchild and child are passed over up to the active root.
    EXPECT_EQ(grandchild->GetComponentInParent<Marker>(), root->GetComponent<Marker>());
    // With inactive objects let in, the upward search also starts at the object itself and so ends
    // there.
    EXPECT_EQ(grandchild->GetComponentInParent<Marker>(true), grandchild->GetComponent<Marker>());
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());
}

}  // namespace
}  // namespace engine
