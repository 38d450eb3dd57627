// A level that comes from scene data: colliders, bodies, triggers and the navigation marks are editor
// fields, and the navigation mesh is there once the scene has loaded.
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// A room: a floor mesh, a wall across it with a way round at its west end, a trigger behind the
// wall, and a guard on a kinematic body with its agent.
constexpr const char* kLevel = R"({
  "name": "Level",
  "objects": [
    { "name": "geometry", "components": [ { "type": "NavMeshSource" } ],
      "children": [
        { "name": "floor", "components": [ { "type": "MeshCollider", "fields": {
            "vertices": [[-10, 0, -10], [-10, 0, 10], [10, 0, 10], [10, 0, -10]],
            "triangles": [0, 1, 2, 0, 2, 3] } } ] },
        { "name": "wall", "layer": 10, "transform": { "position": [2, 1.5, 0] },
          "components": [ { "type": "BoxCollider", "fields": { "size": [16, 3, 1] } } ] }
      ] },
    { "name": "alarm", "transform": { "position": [5, 1, 6] },
      "components": [ { "type": "BoxCollider", "fields": { "isTrigger": true, "size": [2, 2, 2] } } ] },
    { "name": "guard", "layer": 16, "transform": { "position": [5, 0, -5] },
      "components": [
        { "type": "CapsuleCollider", "fields": { "center": [0, 1, 0], "radius": 0.4, "height": 1.8 } },
        { "type": "Rigidbody", "fields": { "isKinematic": true, "useGravity": false, "constraints": 112 } },
        { "type": "NavMeshAgent", "fields": { "speed": 5, "acceleration": 50, "stoppingDistance": 0.5 } } ] }
  ]
})";

// A scene with nothing to walk: no navigation marks, no agents.
constexpr const char* kMenu = R"({
  "name": "Menu",
  "objects": [ { "name": "backdrop", "components": [ { "type": "BoxCollider", "fields": { "size": [4, 1, 4] } } ] } ]
})";

// A level whose guard has no marked geometry under it.
constexpr const char* kBareLevel = R"({
  "name": "Bare",
  "objects": [
    { "name": "guard", "components": [ { "type": "NavMeshAgent", "fields": { "speed": 5 } } ] }
  ]
})";

class Alarm : public Behaviour {
public:
    void OnTriggerEnter(Ptr<Collider> other) override { entered.push_back(other->gameObject().name()); }
    std::vector<std::string> entered;
};

class NavSceneLoadTest : public EngineTest {
protected:
    NavSceneLoadTest() {
        std::filesystem::create_directories(_data.path() / "scenes");
        std::ofstream(_data.path() / "build.json")
            << R"({"scenes": ["scenes/Level.json", "scenes/Menu.json", "scenes/Bare.json"]})";
        std::ofstream(_data.path() / "scenes" / "Level.json") << kLevel;
        std::ofstream(_data.path() / "scenes" / "Menu.json") << kMenu;
        std::ofstream(_data.path() / "scenes" / "Bare.json") << kBareLevel;
    }
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPhysicsTypes();
        RegisterNavTypes();
    }
    std::filesystem::path DataDir() const override { return _data.path(); }
    std::string Lines() const {
        std::string all;
        for (const LogEntry& e : _log.entries())
            all += e.condition + "\n";
        return all;
    }
    TempDir _data;
};

TEST_F(NavSceneLoadTest, TheLoadedLevelHasItsMeshAndTheGuardWalksRoundTheWall) {
    SceneManager::LoadScene(0);
    Step();
    ASSERT_EQ(_log.Problems(), 0);
    ASSERT_NE(NavMesh::Find(), nullptr);
    EXPECT_TRUE(NavMesh::Find()->hasData());

    const Ptr<Alarm> alarm = GameObject::Find("alarm")->AddComponent<Alarm>();
    const Ptr<GameObject> guard = GameObject::Find("guard");
    ASSERT_TRUE(guard != nullptr);
    const Ptr<Rigidbody> body = guard->GetComponent<Rigidbody>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(guard->layer(), 16);
    const Ptr<NavMeshAgent> agent = guard->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent->speed(), 5.0f);
    ASSERT_TRUE(agent->SetDestination({5, 0, 6}));
    EXPECT_GT(agent->remainingDistance(), 25.0f);  // round the wall's west end, not through it
    Step(60 * 8);
    EXPECT_NEAR(agent->remainingDistance(), 0.5f, 0.05f);
    const Vector3 p = guard->transform().position();
    EXPECT_NEAR(Distance(Vector3{p.x, 0, p.z}, Vector3{5, 0, 6}), 0.5f, 0.05f);
    EXPECT_NEAR(Distance(body->position(), p), 0.0f, 1e-4f);  // the body went along
    EXPECT_EQ(alarm->entered, (std::vector<std::string>{"guard"}));
    EXPECT_EQ(_log.Problems(), 0);
}

// Leaving a level for a scene that walks nothing (the lobby after each level) builds no mesh and says
// nothing; coming back builds it again; a level whose agents have nothing marked says so once.
TEST_F(NavSceneLoadTest, OnlyAScenesWalkersMakeAMissingMeshWorthALine) {
    for (int visit = 0; visit < 2; ++visit) {
        SceneManager::LoadScene(0);
        Step();
        ASSERT_TRUE(NavMesh::Find() && NavMesh::Find()->hasData()) << "visit " << visit;
        SceneManager::LoadScene(1);
        Step(3);
        EXPECT_EQ(_log.Problems(), 0) << "visit " << visit << ": " << Lines();
        EXPECT_FALSE(NavMesh::Find() && NavMesh::Find()->hasData()) << "the unloaded level's mesh is gone";
    }
    SceneManager::LoadScene(2);
    Step(3);
    EXPECT_EQ(_log.Count(LogType::Warning), 1) << Lines();
    EXPECT_TRUE(_log.Contains("marks no walkable geometry for its 1 navigation agents")) << Lines();
}

}  // namespace
}  // namespace engine::testing
