// Directions, LookAt and point/vector conversions through a scaled, turned parent chain.
#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using TransformMathTest = testing::EngineTest;

// Compares each component within 1e-4, because rotations leave rounding errors; a failure prints
// the actual vector only.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST_F(TransformMathTest, DirectionsFollowTheRotation) {
    auto go = GameObject::Create("t");
    Transform& t = go->transform();
    ExpectNear(t.forward(), {0, 0, 1});
    t.SetEulerAngles({0, 90, 0});  // yaw right: forward becomes +x
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.right(), {0, 0, -1});
    ExpectNear(t.up(), {0, 1, 0});
    // Turns the vector and keeps its length: 2 along local z becomes 2 along world x.
    ExpectNear(t.TransformDirection({0, 0, 2}), {2, 0, 0});
    ExpectNear(t.InverseTransformDirection({2, 0, 0}), {0, 0, 2});
}

TEST_F(TransformMathTest, LookAtPointsForwardAtTheTargetWithUpKept) {
    struct Case {
        Vector3 from, target;
    };
    // The offsets are level, straight back, climbing (3, 4, 0) and mixed (-3, 1, 3). None is
    // vertical, where the level right vector checked below would have no single answer.
    const Case cases[] = {
        {{0, 0, 0}, {5, 0, 0}}, {{1, 2, 3}, {1, 2, -7}}, {{0, 0, 0}, {3, 4, 0}}, {{2, 0, 2}, {-1, 1, 5}}};
    auto go = GameObject::Create("looker");
    Transform& t = go->transform();
    for (const Case& c : cases) {
        t.SetPosition(c.from);
        t.LookAt(c.target);
        ExpectNear(t.forward(), glm::normalize(c.target - c.from));
        EXPECT_NEAR(t.right().y, 0.0f, 1e-4f);  // no roll
        // A level right vector also fits a transform hanging upside down; this rules that out.
        EXPECT_GT(t.up().y, 0.0f);
    }
}

TEST_F(TransformMathTest, PointsAndVectorsThroughAScaledChain) {
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c");
    Transform& p = parent->transform();
    Transform& c = child->transform();
    p.SetPosition({0, 5, 0});
    p.SetLocalScale({2, 3, 4});
    c.SetParent(Ptr<Transform>(p), false);
    c.SetLocalScale({0.5f, 2, 1});
    c.SetLocalPosition({1, 1, 1});
    // Scales multiply per axis: 2 * 0.5, 3 * 2, 4 * 1.
    ExpectNear(c.lossyScale(), {1, 6, 4});
    // The parent's scale stretches the local offset before its position is added: (2, 3, 4) + (0,
    // 5, 0).
    ExpectNear(c.position(), {2, 8, 4});
    // The child's own scale comes first: x is 1 + 0.5 * 1 = 1.5, which the parent doubles to 3.
    ExpectNear(c.TransformPoint({1, 0, 0}), {3, 8, 4});
    ExpectNear(c.InverseTransformPoint({3, 8, 4}), {1, 0, 0});
    ExpectNear(c.TransformVector({1, 1, 1}), {1, 6, 4});  // scaled, not moved
    // Reparenting without keeping the world position keeps the local values instead.
    c.SetParent(Ptr<Transform>(), false);
    ExpectNear(c.position(), {1, 1, 1});
    ExpectNear(c.lossyScale(), {0.5f, 2, 1});
}

}  // namespace
}  // namespace engine
