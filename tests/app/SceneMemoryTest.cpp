// What the game gives back when a scene has been unloaded: a finished fight's physics pairs and tweens.
#include <gtest/gtest.h>

#include <vector>

#include "app/SceneMemory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "tests/support/EngineTest.h"

namespace gorvane {
namespace {

class SceneMemoryTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterPhysicsTypes();
    }
};

TEST_F(SceneMemoryTest, AFightsPhysicsPairsAndTweensAreGivenBackOnceItsObjectsAreGone) {
    std::vector<engine::Ptr<engine::GameObject>> fight;
    for (int i = 0; i < 40; ++i) {
        auto go = engine::GameObject::Create("coin");
        go->AddComponent<engine::SphereCollider>()->SetRadius(1);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // Each coin inside every pickup zone: 40 x 40 pairs.
        auto zone = engine::GameObject::Create("zone");
        zone->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        fight.push_back(zone);
        engine::TweenMove(go->transform(), {0, 1, 0}, 10).SetLoops(-1);
        for (int t = 0; t < 10; ++t)
            engine::TweenScale(go->transform(), {2, 2, 2}, 10);
        fight.push_back(go);
    }
    Step(2, 0.02f);
    ASSERT_GT(engine::PhysicsWorld::Get().pairCapacity(), 256u);
    ASSERT_GT(engine::Tweener::Instance().poolSize(), 256u);

    // While the fight is on, nothing it uses goes.
    ReleaseSceneMemory();
    EXPECT_GT(engine::PhysicsWorld::Get().pairCapacity(), 256u);
    EXPECT_EQ(engine::Tweener::Instance().activeCount(), 440);

    for (auto& go : fight)
        engine::Destroy(go);
    Step(2, 0.02f);
    ReleaseSceneMemory();
    EXPECT_LE(engine::PhysicsWorld::Get().pairCapacity(), 256u);
    EXPECT_EQ(engine::Tweener::Instance().poolSize(), 0u);
}

}  // namespace
}  // namespace gorvane
