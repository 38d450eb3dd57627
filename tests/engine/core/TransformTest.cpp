#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using TransformTest = testing::EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST_F(TransformTest, WorldFollowsParentAndReparentKeepsWorld) {
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c");
    Transform& p = parent->transform();
    Transform& c = child->transform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(AngleAxis(90.0f, Vector3(0, 1, 0)));
    p.SetLocalScale({2, 2, 2});
    c.SetParent(&p, false);
    c.SetLocalPosition({1, 0, 0});
    // Unit x in a parent turned 90 degrees about y and scaled by 2 lands at -2 z.
    ExpectNear(c.position(), {10, 0, -2});
    ExpectNear(p.InverseTransformPoint(c.position()), {1, 0, 0});

    c.SetParent(nullptr, true);
    ExpectNear(c.position(), {10, 0, -2});
    c.SetParent(&p, true);
    ExpectNear(c.position(), {10, 0, -2});
    ExpectNear(c.localPosition(), {1, 0, 0});
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    auto root = GameObject::Create("Canvas");
    auto a = GameObject::Create("WinScreen");
    auto b = GameObject::Create("Button");
    a->transform().SetParent(&root->transform(), false);
    b->transform().SetParent(&a->transform(), false);
    EXPECT_EQ(root->transform().Find("WinScreen/Button"), &b->transform());
    EXPECT_EQ(root->transform().Find("WinScreen/Missing"), nullptr);
    auto c = GameObject::Create("Second");
    c->transform().SetParent(&root->transform(), false);
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &c->transform());
}

TEST_F(TransformTest, DeactivatingParentHidesChildInHierarchy) {
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform(), false);
    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

}  // namespace
}  // namespace engine
