#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag = "R") : _tag(std::move(tag)) {}
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(_tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(_tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }

private:
    std::string _tag;
};

// Spawns a child recorder from inside Update.
class Spawner : public Behaviour {
public:
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("late")->AddComponent<Recorder>("L");
    }
    bool spawned = false;
};

// Callbacks of a dying object that change the hierarchy: a pool return in OnDisable (moves itself
// under a living object) or an effect parented to itself in OnDestroy.
class HierarchyChanger : public Behaviour {
public:
    enum class Mode { MoveToPoolOnDisable, SpawnChildOnDestroy };
    HierarchyChanger() = default;
    HierarchyChanger(Mode m, Ptr<Transform> pool) : mode(m), _pool(pool) {}
    void Update() override { ++updates; }
    void OnDisable() override {
        if (mode == Mode::MoveToPoolOnDisable && _pool) transform().SetParent(_pool, false);
    }
    void OnDestroy() override {
        if (mode != Mode::SpawnChildOnDestroy) return;
        auto fx = GameObject::Create("fx");
        fx->AddComponent<Recorder>("FX");
        fx->transform().SetParent(&transform(), false);
    }
    Mode mode = Mode::MoveToPoolOnDisable;
    int updates = 0;

private:
    Ptr<Transform> _pool;
};

// A duplicate that removes itself the moment it wakes.
class SelfRemover : public Behaviour {
public:
    void Awake() override {
        g_calls.push_back("X.Awake");
        DestroyImmediate(this);
    }
    void OnEnable() override { g_calls.push_back("X.OnEnable"); }
};

class LifecycleTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(LifecycleTest, FirstFrameOrderAndFixedSteps) {
    auto go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run at once; Start waits for the object's first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    g_calls.clear();
    Step(1, 0.05f);  // 0.05 s holds two fixed steps of 0.02 s
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Start", "R.FixedUpdate", "R.FixedUpdate", "R.Update",
                                                 "R.LateUpdate"}));
    g_calls.clear();
    Step(1, 0.01f);  // the 0.01 s left over plus 0.01 s makes one more
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"L.Awake", "L.OnEnable"}));
    g_calls.clear();
    Step();
    ASSERT_FALSE(g_calls.empty());
    EXPECT_EQ(g_calls.front(), "L.Start");
}

TEST_F(LifecycleTest, DeactivateAndDestroy) {
    auto go = GameObject::Create("a");
    auto r = go->AddComponent<Recorder>();
    Step();
    g_calls.clear();
    go->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnDisable"}));
    Step();
    EXPECT_EQ(g_calls.size(), 1u);  // inactive objects get no updates
    go->SetActive(true);
    g_calls.clear();
    Destroy(go);
    // Destruction waits for the end of the frame; the object still updates this frame.
    EXPECT_TRUE(go != nullptr);
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.LateUpdate", "R.OnDisable",
                                                 "R.OnDestroy"}));
    EXPECT_TRUE(go == nullptr);
    EXPECT_TRUE(r == nullptr);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform(), false);
    child->AddComponent<Recorder>("C");
    Destroy(parent);
    Step();
    EXPECT_TRUE(parent == nullptr);
    EXPECT_TRUE(child == nullptr);
    EXPECT_EQ(g_calls.back(), "C.OnDestroy");
}

// A destroyed tree must not leave a freed object in a living parent's child list, a child with a
// freed parent, or a freed behaviour in the update list.
TEST_F(LifecycleTest, HierarchyChangesFromDestroyCallbacksLeaveNothingDangling) {
    using Mode = HierarchyChanger::Mode;
    for (Mode mode : {Mode::MoveToPoolOnDisable, Mode::SpawnChildOnDestroy}) {
        SCOPED_TRACE(static_cast<int>(mode));
        g_calls.clear();
        auto pool = GameObject::Create("pool");
        auto parent = GameObject::Create("p");
        auto child = GameObject::Create("c");
        child->transform().SetParent(&parent->transform(), false);
        child->AddComponent<HierarchyChanger>(mode, Ptr<Transform>(&pool->transform()));
        Step();
        Destroy(parent);
        Step();
        EXPECT_TRUE(parent == nullptr);
        EXPECT_TRUE(child == nullptr);
        EXPECT_EQ(pool->transform().childCount(), 0);
        // Whatever the callbacks made under the dying tree went with it.
        EXPECT_TRUE(GameObject::Find("fx") == nullptr);
        if (mode == Mode::SpawnChildOnDestroy) {
            EXPECT_EQ(g_calls.back(), "FX.OnDestroy");
        }
        // Dispatching must not reach a freed behaviour; only the pool and its transform are left.
        Step(2);
        EXPECT_EQ(engine().world().liveObjectCount(), 2u);
        Destroy(pool);
        Step();
    }
}

// A component destroyed by its own Awake is never touched again: AddComponent hands back an empty
// handle, and waking an object goes on with the component that took its place.
TEST_F(LifecycleTest, ComponentDestroyedInItsOwnAwake) {
    auto go = GameObject::Create("a");
    EXPECT_TRUE(go->AddComponent<SelfRemover>() == nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"X.Awake"}));
    EXPECT_EQ(go->components().size(), 1u);

    g_calls.clear();
    auto sleeper = GameObject::Create("b");
    sleeper->SetActive(false);
    sleeper->AddComponent<SelfRemover>();
    sleeper->AddComponent<Recorder>();
    sleeper->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"X.Awake", "R.Awake", "R.OnEnable"}));
    Step();
    EXPECT_EQ(g_calls.back(), "R.LateUpdate");
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdatesButObjectStaysActive) {
    auto go = GameObject::Create("a");
    auto r = go->AddComponent<Recorder>();
    Step();
    r->SetEnabled(false);
    g_calls.clear();
    Step();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(go->activeInHierarchy());
    r->SetEnabled(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnEnable"}));
}

TEST_F(LifecycleTest, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
    auto go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    Step();
    Time::SetTimeScale(0);
    const float before = Time::time();
    g_calls.clear();
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), before);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_GT(Time::unscaledTime(), 0.3f);
    for (const auto& c : g_calls)
        EXPECT_NE(c, "R.FixedUpdate");
}

TEST_F(LifecycleTest, LongFrameCapsFixedSteps) {
    auto go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    Step();
    g_calls.clear();
    Step(1, 5.0f);
    int fixed = 0;
    for (const auto& c : g_calls)
        fixed += c == "R.FixedUpdate";
    EXPECT_LE(fixed, engine().config().maxFixedStepsPerFrame);
    EXPECT_GT(fixed, 0);
}

}  // namespace
}  // namespace engine
