/*
 * Drives the static SceneManager interface on a small fixture set: single and additive loads,
 * immediate or asynchronous, and unloads. Tests advance frames with Step() and compare two logs:
 * `events`, filled by the scene listeners added in SetUp, and Calls(), filled by the hooks of
 * Probe components. A plain load made between frames takes effect before the call returns, while
 * one made from an Update waits for the end of that frame, so it matters where each test calls
 * Step().
 */
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "tests/engine/scene/SceneTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ptr;
using engine::Scene;
using engine::SceneManager;

class SceneManagerTest : public SceneTest {
protected:
    // The base SetUp has to come first, because listeners belong to the running engine and go away
    // with it.
    void SetUp() override {
        SceneTest::SetUp();
        SceneManager::sceneLoaded().AddListener(engine::Delegate<void(Scene, LoadSceneMode)>(
            [this](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); }));
        // The scene handle still gives its name when this handler runs, so the entry can say which
        // scene went.
        SceneManager::sceneUnloaded().AddListener(
            engine::Delegate<void(Scene)>([this](Scene s) { events.push_back("unloaded " + s.name()); }));
    }
    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, BuildListByIndexAndName) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 5);
    EXPECT_EQ(SceneManager::BuildIndexOf("Beta"), 1);
    // An unknown name gives -1, which can not be mistaken for a build index.
    EXPECT_EQ(SceneManager::BuildIndexOf("Nope"), -1);
    EXPECT_EQ(SceneManager::sceneCount(), 1) << "the untitled start scene";
}

TEST_F(SceneManagerTest, SyncLoadWakesTheSceneAndStartsItOnTheFirstFrame) {
    SceneManager::LoadScene(0);
    const Scene s = SceneManager::GetActiveScene();
    EXPECT_EQ(s.name(), "Alpha");
    EXPECT_EQ(s.buildIndex(), 0);
    EXPECT_EQ(s.rootCount(), 4);
    // The start scene has an empty name, hence the bare "unloaded " entry. It is reported gone
    // before the new scene is reported loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded ", "loaded Alpha"}));
    // Awake and OnEnable run as a pair for each object, not all Awakes first. Start is left for
    // the next frame, and the inactive Sleeper logs nothing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable"}));
    auto a1 = GameObject::Find("A1")->GetComponent<Probe>();
    EXPECT_EQ(a1->target, GameObject::Find("A2"));
    EXPECT_TRUE(GameObject::Find("Seek")->GetComponent<Seeker>()->found)
        << "objects later in the file are active when the first Awake runs";
    Calls().clear();
    Step();
    // Every pending Start runs before the first Update, so an Update may rely on what another
    // object's Start has set up.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A1.Start", "A2.Start", "A1.Update", "A2.Update"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad) {
    auto kept = GameObject::Create("Kept");
    kept->AddComponent<Probe>();
    engine::DontDestroyOnLoad(kept);
    auto doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Probe>();
    SceneManager::LoadScene(0);
    Step();
    // Both logs are emptied here so that the checks below see only what the second load does.
    Calls().clear();
    events.clear();
    SceneManager::LoadScene(1);
    // A Ptr compares equal to null once its object is destroyed, which is how the test tells the
    // lost object from the kept one.
    EXPECT_TRUE(doomed == nullptr);
    EXPECT_TRUE(kept != nullptr);
    EXPECT_EQ(kept->scene(), engine::kDontDestroyOnLoad);
    EXPECT_FALSE(GameObject::Find("A1"));
    EXPECT_TRUE(GameObject::Find("B1"));
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded Alpha", "loaded Beta"}));
    // The old scene is torn down before the new one wakes: its first OnDisable opens the log and
    // B1.OnEnable closes it.
    EXPECT_EQ(Calls().front(), "A1.OnDisable");
    EXPECT_EQ(Calls().back(), "B1.OnEnable");
    // The scene that holds kept objects is not counted, so only Beta remains.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Step(3);
    EXPECT_TRUE(kept->GetComponent<Probe>()->updated);
}

TEST_F(SceneManagerTest, AsyncAdditiveLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene(0);
    events.clear();
    auto op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    int completed = 0;
    // The operation already counts as done when its listeners run, and they run once in the whole
    // load.
    op->completed.AddListener(engine::Delegate<void(engine::AsyncOperation&)>([&](engine::AsyncOperation& o) {
        EXPECT_TRUE(o.isDone());
        ++completed;
    }));
    // The hold is set before any frame runs, so the load has no chance to finish first.
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(op->progress(), 0.0f);
    Step();
    // At 0.9 the load waits for permission. Five more frames change nothing: no object appears and
    // no event is sent.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Step(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(GameObject::Find("B1"));
    EXPECT_TRUE(events.empty());
    // Permission is followed by a Step() because activation is frame work; one frame is enough to
    // reach 1.0.
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Beta"}));
    EXPECT_TRUE(GameObject::Find("A1")) << "additive keeps the other scene";
    EXPECT_TRUE(GameObject::Find("B1"));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Alpha") << "an additive load leaves the active scene";

    // Taken while Beta is loaded. The handle outlives the unload: it then reads as not loaded but
    // still gives the name.
    const Scene beta = SceneManager::GetSceneByBuildIndex(1);
    auto unload = SceneManager::UnloadSceneAsync(1);
    ASSERT_TRUE(unload);
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(GameObject::Find("B1"));
    EXPECT_FALSE(beta.isLoaded());
    EXPECT_EQ(beta.name(), "Beta");
    EXPECT_EQ(events.back(), "unloaded Beta");
}

TEST_F(SceneManagerTest, AsyncSingleLoadFromInsideAFrame) {
    SceneManager::LoadScene(0);
    struct Loader : engine::Behaviour {
        engine::AsyncOperationPtr op;
        void Update() override {
            // Asks only once; later frames find op set and leave the load alone.
            if (!op) op = SceneManager::LoadSceneAsync(1);
        }
    };
    auto loader = GameObject::Create("Loader");
    auto l = loader->AddComponent<Loader>();
    // The single load replaces the scene this object was made in. Without the move the loader
    // would be destroyed, and op could not be read afterwards.
    engine::DontDestroyOnLoad(loader);
    int frames = 0;
    // The limit of 10 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!(l->op && l->op->isDone()) && frames < 10) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 2) << "asked in frame 1 and read at its end; woken at the end of frame 2";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Beta");
}

TEST_F(SceneManagerTest, SyncLoadInsideAFrameWaitsForTheFrameEnd) {
    struct Loader : engine::Behaviour {
        bool asked = false;
        // Starts as true so that the check also fails if Update never ran.
        bool foundRightAway = true;
        void Update() override {
            if (asked) return;
            asked = true;
            SceneManager::LoadScene(1);
            foundRightAway = GameObject::Find("B1") != nullptr;
        }
    };
    auto loader = GameObject::Create("Loader");
    auto l = loader->AddComponent<Loader>();
    engine::DontDestroyOnLoad(loader);
    Step();
    EXPECT_FALSE(l->foundRightAway);
    EXPECT_TRUE(GameObject::Find("B1"));
    EXPECT_EQ(events.back(), "loaded Beta");
}

// Scene::name() is a reference; loading more scenes must not leave it dangling.
TEST_F(SceneManagerTest, SceneNameStaysValidWhileMoreScenesLoad) {
    SceneManager::LoadScene(0);
    const std::string& name = SceneManager::GetActiveScene().name();
    for (int i = 0; i < 20; ++i)
        SceneManager::LoadScene(1, LoadSceneMode::Additive);
    EXPECT_EQ(name, "Alpha");
}

// Records of unloaded scenes do not pile up; a long-gone scene reads as invalid, its name stays good.
TEST_F(SceneManagerTest, OnlyTheLastUnloadedScenesAreRemembered) {
    SceneManager::LoadScene(0);
    const Scene first = SceneManager::GetActiveScene();
    const std::string& name = first.name();
    std::vector<Scene> loaded;
    // The first pass unloads `first`, and 3 * kUnloadedKept - 1 more unloads follow, enough to
    // push its record out.
    for (std::size_t i = 0; i < 3 * engine::SceneSystem::kUnloadedKept; ++i) {
        SceneManager::LoadScene(static_cast<int>(i % 2));
        loaded.push_back(SceneManager::GetActiveScene());
    }
    EXPECT_FALSE(first.IsValid());
    // The stale handle now answers with an empty name, while the reference taken earlier still
    // reads the old text.
    EXPECT_EQ(first.name(), "");
    EXPECT_EQ(name, "Alpha");
    const Scene recent = loaded[loaded.size() - 2];  // unloaded by the last load
    EXPECT_TRUE(recent.IsValid());
    EXPECT_FALSE(recent.isLoaded());
    EXPECT_EQ(recent.name(), "Alpha");
    EXPECT_TRUE(loaded.back().isLoaded());
}

TEST_F(SceneManagerTest, UnloadingTheLastSceneIsRefused) {
    SceneManager::LoadScene(0);
    // A refused unload gives a null operation and one warning, so callers must check the result
    // before using it. The two refusals here make the count of 2 below.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(0), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(1), nullptr) << "not loaded";
    EXPECT_EQ(_log.Count(engine::LogType::Warning), 2);
    EXPECT_TRUE(GameObject::Find("A1"));
}

TEST_F(SceneManagerTest, InactiveSceneObjectsWakeWhenActivated) {
    SceneManager::LoadScene(0);
    Calls().clear();
    // Passing true includes inactive objects, which is needed to reach Sleeper.
    auto sleeper = engine::FindObjectsOfType<Probe>(true);
    Ptr<GameObject> s;
    for (auto& p : sleeper)
        if (p->gameObject().name() == "Sleeper") s = Ptr<GameObject>(p->gameObject());
    ASSERT_TRUE(s);
    // The hooks held back at load run inside this call, with no frame in between.
    s->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Sleeper.Awake", "Sleeper.OnEnable"}));
}

TEST_F(SceneManagerTest, ListenersBelongToTheirEngine) {
    EXPECT_EQ(SceneManager::sceneLoaded().size(), 1u);
    // Destroys the old engine first. Assignment alone would build the second engine while the
    // first was still alive.
    _engine.reset();
    engine::EngineConfig cfg;
    cfg.dataDir = DataDir();
    cfg.persistentDir = _persistent.path();
    _engine = std::make_unique<engine::Engine>(cfg);
    EXPECT_TRUE(SceneManager::sceneLoaded().empty());
    SceneManager::LoadScene(1);
    // The load did happen, but the new engine has no listeners, so the fixture hears nothing.
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace scenetest
