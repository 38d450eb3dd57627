#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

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
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        auto wall = GameObject::Create("wall");
        wall->transform().SetParent(&level->transform(), false);
        wall->transform().SetPosition({2, 1.5f, 0});
        wall->AddComponent<BoxCollider>()->SetSize({16, 3, 1});
    }

    Ptr<NavMeshAgent> Agent(const Vector3& at) {
        auto go = GameObject::Create("agent");
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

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
    bool passedEnd = false;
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
    Step(180);
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 0.05f);
    EXPECT_NEAR(agent->transform().position().z, -3.0f, 0.1f);
}

TEST_F(NavTest, WarpSamplePositionAndCalculatePath) {
    BuildLevel();
    auto agent = Agent({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    ASSERT_TRUE(agent->Warp({0, 0.3f, -5}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(agent->transform().position().z, -5.0f, 0.2f);
    EXPECT_TRUE(agent->isOnNavMesh());

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3, 2, -4}, hit, 3));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.3f);
    EXPECT_FALSE(NavMesh::SamplePosition({3, 40, -4}, hit, 3));

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, -5}, {5, 0, 5}, NavMesh::kAllAreas, path));
    EXPECT_GE(path.corners.size(), 3u);
    EXPECT_GT(path.Length(), 25.0f);
}

TEST_F(NavTest, OffTheMeshAndNoGeometryWarnAndGiveNoPath) {
    auto empty = Agent({0, 0, 0});
    EXPECT_FALSE(empty->SetDestination({1, 0, 1}));
    EXPECT_TRUE(_log.Contains("no walkable geometry"));
    _log.Clear();

    BuildLevel();
    NavMesh::Get().MarkDirty();
    auto agent = Agent({-8, 0, -8});
    EXPECT_FALSE(agent->SetDestination({50, 0, 50}));
    EXPECT_FALSE(agent->SetDestination({51, 0, 50}));  // the same failure again: no second line
    EXPECT_EQ(_log.Count(LogType::Warning), 1);
    EXPECT_FALSE(agent->hasPath());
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
    level->transform().Find("wall")->gameObject().SetActive(false);
    level->GetComponent<NavMeshSource>()->SetEnabled(false);
    level->GetComponent<NavMeshSource>()->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 0.3f);
}

}  // namespace
}  // namespace engine::testing
