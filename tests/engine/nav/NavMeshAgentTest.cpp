/*
 * Walks agents over a navigation mesh built from the colliders of objects that carry a
 * NavMeshSource, and checks paths, arrival, warnings and build settings. Nothing is built while a
 * level is put together: the first path query builds the mesh, or else the next frame does. Most
 * tests therefore set up the level, ask for a destination, step frames and compare the agent's
 * position with distances worked out by hand. The remaining ones cover levels with nothing to walk
 * on and settings read from JSON files.
 */
#include <cmath>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

// The level is not part of the set-up, so a test can start with no geometry or bring its own.
class NavTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPhysicsTypes();
        RegisterNavTypes();
    }

    // A 20 x 20 floor with a wall across the middle (x from -6 to 10 at z = 0), all marked for navigation.
    void BuildLevel() {
        level = GameObject::Create("level");
        level->AddComponent<NavMeshSource>();
        auto floor = GameObject::Create("floor");
        floor->transform().SetParent(&level->transform(), false);
        // Half the box's height of 1 below zero, which puts the walking surface at y = 0.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        auto wall = GameObject::Create("wall");
        wall->transform().SetParent(&level->transform(), false);
        // Reaches from 2 - 8 = -6 to 2 + 8 = 10 in x. That is flush with the floor's edge on one
        // side, so the only way past is the gap between x = -10 and -6.
        wall->transform().SetPosition({2, 1.5f, 0});
        wall->AddComponent<BoxCollider>()->SetSize({16, 3, 1});
    }

    Ptr<NavMeshAgent> Agent(const Vector3& at) {
        auto go = GameObject::Create("agent");
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

    // Null until a test creates a level; kept here so that tests can reach its children and its
    // source.
    Ptr<GameObject> level;
};

TEST_F(NavTest, AgentWalksAroundTheWallToItsDestination) {
    BuildLevel();
    auto agent = Agent({5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The wall ends at x = -6: the path bends round it, far longer than the straight 10.
    EXPECT_GT(agent->remainingDistance(), 25.0f);
    // Remembers that the end was passed, since the agent comes back to x = 5 afterwards.
    bool passedEnd = false;
    // At most 1200 frames, 20 seconds at 60 a second, so an agent that never arrives fails the
    // checks below instead of looping forever.
    for (int i = 0; i < 60 * 20 && agent->remainingDistance() > 0.01f; ++i) {
        Step();
        passedEnd = passedEnd || agent->transform().position().x < -6.0f;
        const Vector3 p = agent->transform().position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    EXPECT_TRUE(passedEnd);
    const Vector3 p = agent->transform().position();
    EXPECT_NEAR(p.x, 5.0f, 0.2f);
    EXPECT_NEAR(p.z, 5.0f, 0.2f);
    EXPECT_NEAR(p.y, 0.0f, 0.3f);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(NavTest, SpeedStopResumeAndStoppingDistance) {
    BuildLevel();
    auto agent = Agent({-8, 0, -8});
    agent->SetSpeed(2);
    // Full speed is reached after 2 / 100 = 0.02 seconds, so the first second covers very nearly 2
    // units, from z = -8 to -6.
    agent->SetAcceleration(100);
    agent->SetStoppingDistance(1);
    ASSERT_TRUE(agent->SetDestination({-8, 0, -2}));
    Step(60);  // one second at 2 units/s
    EXPECT_NEAR(agent->transform().position().z, -6.0f, 0.2f);
    EXPECT_NEAR(glm::length(agent->velocity()), 2.0f, 0.1f);
    agent->Stop();
    Step(30);
    EXPECT_NEAR(agent->transform().position().z, -6.0f, 0.2f);
    EXPECT_TRUE(agent->isStopped());
    agent->Resume();
    // The 3 units from z = -6 to -3 take 1.5 of these 3 seconds. The rest shows that the agent
    // stays put, 1 short of its destination at z = -2.
    Step(180);
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 0.05f);
    EXPECT_NEAR(agent->transform().position().z, -3.0f, 0.1f);
}

TEST_F(NavTest, WarpSamplePositionAndCalculatePath) {
    BuildLevel();
    auto agent = Agent({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    // Warping drops the path set just before, and the start at y = 0.3 is still near enough to the
    // floor to count as on the mesh.
    ASSERT_TRUE(agent->Warp({0, 0.3f, -5}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(agent->transform().position().z, -5.0f, 0.2f);
    EXPECT_TRUE(agent->isOnNavMesh());

    NavMeshHit hit;
    // The point is 2 above the floor and inside the search distance of 3; the one at height 40 is
    // not.
    ASSERT_TRUE(NavMesh::SamplePosition({3, 2, -4}, hit, 3));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.3f);
    EXPECT_FALSE(NavMesh::SamplePosition({3, 40, -4}, hit, 3));

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, -5}, {5, 0, 5}, NavMesh::kAllAreas, path));
    // Start, end and at least one bend: a straight path would have two corners.
    EXPECT_GE(path.corners.size(), 3u);
    // Even lines straight to the wall's end at x = -6 and back add up to 2 * sqrt(11 * 11 + 5 *
    // 5), about 24.2. Keeping clear of the wall makes the path longer still.
    EXPECT_GT(path.Length(), 25.0f);
}

TEST_F(NavTest, OffTheMeshAndNoGeometryWarnAndGiveNoPath) {
    auto empty = Agent({0, 0, 0});
    EXPECT_FALSE(empty->SetDestination({1, 0, 1}));
    EXPECT_TRUE(_log.Contains("no walkable geometry"));
    // Empties the log so that the count of 1 below covers only the failures on the real level.
    _log.Clear();

    BuildLevel();
    // The query above already ran without geometry; this makes the next one build from the new
    // level.
    NavMesh::Get().MarkDirty();
    auto agent = Agent({-8, 0, -8});
    EXPECT_FALSE(agent->SetDestination({50, 0, 50}));
    EXPECT_FALSE(agent->SetDestination({51, 0, 50}));  // the same failure again: no second line
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_FALSE(agent->hasPath());
    // Comes after the warning count, so only the refusal is checked. The valid destination that
    // follows shows that the agent still works.
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
    EXPECT_TRUE(agent->SetDestination({-8, 0, -4}));
    EXPECT_FALSE(agent->Warp({100, 0, 0}));
    Step(10);
    const Vector3 p = agent->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(NavTest, DisablingASourceRebuildsWithoutIt) {
    BuildLevel();
    auto agent = Agent({5, 0, -5});
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    // With the wall inactive, switching the source off and on has the mesh built again. The second
    // path then runs straight from z = -5 to 5, hence 10.
    level->transform().Find("wall")->gameObject().SetActive(false);
    level->GetComponent<NavMeshSource>()->SetEnabled(false);
    level->GetComponent<NavMeshSource>()->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 0.3f);
}

TEST_F(NavTest, TheMeshIsBuiltInTheFrameItsGeometryAppears) {
    BuildLevel();
    EXPECT_FALSE(NavMesh::Get().hasData());
    Step();
    EXPECT_TRUE(NavMesh::Get().hasData());
    EXPECT_GT(NavMesh::Get().polygonCount(), 1);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(NavTest, LevelWithOnlyWallsHasNothingToWalkOn) {
    level = GameObject::Create("walls only");
    level->AddComponent<NavMeshSource>();
    // A thin upright slab: no face of it is flat enough, nor wide enough, to stand on.
    level->AddComponent<BoxCollider>()->SetSize({0.1f, 6, 10});
    Step();
    EXPECT_FALSE(NavMesh::Get().hasData());
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_TRUE(_log.Contains("no walkable geometry"));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::kAllAreas, path));
    // A failed query still fills in its result: an invalid status and no corners.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

// Detects what walks into it.
class Gate : public Behaviour {
public:
    void OnTriggerEnter(Ptr<Collider> other) override { entered.push_back(other->gameObject().name()); }
    std::vector<std::string> entered;
};

TEST_F(NavTest, AnAgentWalksAStaticMeshLevelIntoATrigger) {
    // The level as one triangle mesh: a 20 x 20 floor, wound to face up.
    auto ground = GameObject::Create("ground");
    ground->AddComponent<NavMeshSource>();
    // The order of the corners decides which way a triangle faces. For 0, 1, 2 the edges (0, 0,
    // 20) and (20, 0, 20) have a cross product along +y, so the floor faces up; the reverse order
    // would face it down.
    ground->AddComponent<MeshCollider>()->SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}},
                                                  {0, 1, 2, 0, 2, 3});
    auto gate = GameObject::Create("gate");
    gate->transform().SetPosition({0, 1, 4});
    auto zone = gate->AddComponent<BoxCollider>();
    // Spans x from -3 to 3 and z from 3.5 to 4.5, right across the walk along x = 0.
    zone->SetSize({6, 2, 1});
    zone->SetIsTrigger(true);
    auto gateLog = gate->AddComponent<Gate>();
    // A soldier: capsule, kinematic body, moved by its agent.
    auto soldier = GameObject::Create("soldier");
    soldier->transform().SetPosition({0, 0, -6});
    soldier->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    soldier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto agent = soldier->AddComponent<NavMeshAgent>();
    agent->SetSpeed(4);
    ASSERT_TRUE(agent->SetDestination({0, 0, 8}));
    EXPECT_NEAR(agent->remainingDistance(), 14.0f, 0.2f);
    // 14 units at 4 a second take about 3.5 seconds, which leaves time to settle.
    Step(60 * 5);
    EXPECT_NEAR(soldier->transform().position().z, 8.0f, 0.1f);
    // One entry for the whole crossing: entering is reported once, not on every frame inside.
    EXPECT_EQ(gateLog->entered, (std::vector<std::string>{"soldier"}));
    EXPECT_EQ(_log.Problems(), 0);
}

// A project whose agents are 1.5 units wide in radius.
class NavSettingsFromDataTest : public NavTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the settings file is already in
    // place when the engine starts. The temporary stream closes at the end of the statement, which
    // writes the text out.
    NavSettingsFromDataTest() {
        std::ofstream(_data.path() / "navigation.json")
            << R"({"agentRadius": 1.5, "agentHeight": 1.8, "agentClimb": 0.3, "agentSlope": 30})";
    }
    std::filesystem::path DataDir() const override { return _data.path(); }
    TempDir _data;
};

TEST_F(NavSettingsFromDataTest, AgentSizeFromTheDataFolderShapesTheMesh) {
    const NavMeshBuildSettings& s = NavMesh::Get().settings();
    EXPECT_FLOAT_EQ(s.agentRadius, 1.5f);
    EXPECT_FLOAT_EQ(s.agentHeight, 1.8f);
    EXPECT_FLOAT_EQ(s.agentClimb, 0.3f);
    EXPECT_FLOAT_EQ(s.agentSlope, 30.0f);
    BuildLevel();
    // The floor's edge is kept a radius away from: nothing walkable within 1.5 of x = 10.
    NavMeshHit hit;
    // The point lies inside the margin along the edge, so the nearest walkable spot is near 10 -
    // 1.5 = 8.5; the bounds leave a little room on both sides.
    ASSERT_TRUE(NavMesh::SamplePosition({9.8f, 0, -5}, hit, 3));
    EXPECT_LT(hit.position.x, 8.6f);
    EXPECT_GT(hit.position.x, 8.0f);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(NavTest, BadNavigationSettingsWarnAndKeepTheDefaults) {
    // Broken JSON, a wrong type and three values out of range. Each must give exactly one warning
    // and leave the defaults standing.
    const char* cases[] = {
        R"({"agentRadius": )",   R"({"agentRadius": "wide"})", R"({"agentRadius": -1})",
        R"({"agentSlope": 95})", R"({"cellSize": 0})",
    };
    for (const char* text : cases) {
        std::ofstream(_persistent.path() / "navigation.json") << text;
        _log.Clear();
        // A new object per case, so no value carries over from the one before.
        NavMeshBuildSettings s;
        s.Load(_persistent.path() / "navigation.json");
        EXPECT_EQ(_log.Count(LogType::Warning), 1) << text;
        EXPECT_FLOAT_EQ(s.agentRadius, 0.5f) << text;
        EXPECT_FLOAT_EQ(s.agentSlope, 45.0f) << text;
        EXPECT_TRUE(s.Valid()) << text;
    }
}

TEST_F(NavTest, TheProjectDataGivesTheAgentSize) {
    const NavMeshBuildSettings& s = NavMesh::Get().settings();
    EXPECT_FLOAT_EQ(s.agentRadius, 0.5f);
    EXPECT_FLOAT_EQ(s.agentHeight, 2.0f);
    EXPECT_FLOAT_EQ(s.agentClimb, 0.4f);
    EXPECT_FLOAT_EQ(s.agentSlope, 45.0f);
    EXPECT_EQ(_log.Problems(), 0);
}

}  // namespace
}  // namespace engine::testing
