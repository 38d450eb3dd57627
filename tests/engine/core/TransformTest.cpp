/*
 * Checks that world position, rotation and scale follow from a transform's local values and the
 * chain of parents above it. World values may be kept between reads, so the last two tests read
 * them first, change something higher up, and then compare with values worked out anew or by hand.
 * The Fresh functions do that working out for the long run of changes. The tests between cover
 * lookup by path, sibling order and how a parent's active state reaches its children.
 */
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

    // True keeps the world pose, so the local position is rewritten to (10, 0, -2) here. Going
    // back under p has to undo both the turn and the scale to arrive at (1, 0, 0) again.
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
    // The path is walked one name per level, from a child of root to a grandchild; root's own name
    // is not part of it.
    EXPECT_EQ(root->transform().Find("WinScreen/Button"), &b->transform());
    EXPECT_EQ(root->transform().Find("WinScreen/Missing"), nullptr);
    auto c = GameObject::Create("Second");
    c->transform().SetParent(&root->transform(), false);
    // Second was added after WinScreen, so index 0 has to move it ahead of an existing sibling.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &c->transform());
}

TEST_F(TransformTest, DeactivatingParentHidesChildInHierarchy) {
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform(), false);
    parent->SetActive(false);
    // The child's own flag is untouched by its parent. That is why switching the parent back on is
    // enough to show the child again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

// World values derived afresh from the chain, the way an uncached transform gives them.
Vector3 FreshPosition(const Transform& t) {
    return t.parentRaw() ? t.parentRaw()->TransformPoint(t.localPosition()) : t.localPosition();
}
// The parent's rotation stands on the left: the local turn is applied first, then each parent's,
// up to the root. Quaternion products do not commute, so swapping the factors would give another
// rotation.
Quaternion FreshRotation(const Transform& t) {
    return t.parentRaw() ? FreshRotation(*t.parentRaw()) * t.localRotation() : t.localRotation();
}
// Multiplies per axis and ignores rotation, so under a turned parent it is not the true world
// stretch. lossyScale has to follow the same rule.
Vector3 FreshScale(const Transform& t) {
    return t.parentRaw() ? FreshScale(*t.parentRaw()) * t.localScale() : t.localScale();
}

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    // A chain root > mid > leaf, plus a second root to move the middle under.
    auto root = GameObject::Create("root");
    auto mid = GameObject::Create("mid");
    auto leaf = GameObject::Create("leaf");
    auto other = GameObject::Create("other");
    Transform& rootT = root->transform();
    Transform& midT = mid->transform();
    Transform& leafT = leaf->transform();
    Transform& otherT = other->transform();
    midT.SetParent(&rootT, false);
    leafT.SetParent(&midT, false);
    midT.SetLocalPosition({1, 0, 0});
    leafT.SetLocalPosition({0, 2, 0});
    otherT.SetPosition({0, 0, 50});
    // The lambdas capture nothing and so convert to plain function pointers. Each takes all four
    // transforms, used or not, to share one signature.
    struct Change {
        const char* what;
        void (*apply)(Transform& r, Transform& m, Transform& l, Transform& o);
    };
    // The changes build on each other, so their order matters: "that root moved" affects the
    // middle only because the entry before it put the middle under that root. The scale of 0 comes
    // last, so no later entry has to carry a world pose through it.
    const Change changes[] = {
        {"root moved", [](Transform& r, Transform&, Transform&, Transform&) { r.SetPosition({5, 0, 0}); }},
        {"root turned",
         [](Transform& r, Transform&, Transform&, Transform&) { r.SetRotation(AngleAxis(90.0f, Vec3::up)); }},
        {"root scaled", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalScale({2, 3, 4}); }},
        {"middle turned",
         [](Transform&, Transform& m, Transform&, Transform&) {
             m.SetLocalRotation(AngleAxis(45.0f, Vec3::right));
         }},
        {"middle moved under another root, keeping its world pose",
         [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(&o, true); }},
        {"that root moved", [](Transform&, Transform&, Transform&, Transform& o) { o.Translate({0, 1, 0}); }},
        {"middle put back without keeping its pose",
         [](Transform& r, Transform& m, Transform&, Transform&) { m.SetParent(&r, false); }},
        {"leaf made a root", [](Transform&, Transform&, Transform& l, Transform&) { l.SetParent(nullptr, true); }},
        {"leaf under the middle again",
         [](Transform&, Transform& m, Transform& l, Transform&) { l.SetParent(&m, false); }},
        {"middle's children detached",
         [](Transform&, Transform& m, Transform&, Transform&) { m.DetachChildren(); }},
        {"leaf back under the middle, keeping its pose",
         [](Transform&, Transform& m, Transform& l, Transform&) { l.SetParent(&m, true); }},
        {"middle scaled", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalScale({0.5f, 2, 1}); }},
        {"root scaled to nothing on one axis",
         [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalScale({1, 0, 1}); }},
    };
    for (const Change& c : changes) {
        // Names the change in every failure message, since all entries run through the same
        // checks.
        SCOPED_TRACE(c.what);
        // Read every level first, so each has something kept that the change must drop.
        (void)leafT.position(), (void)leafT.rotation(), (void)midT.position(), (void)rootT.rotation();
        (void)leafT.lossyScale(), (void)otherT.lossyScale();
        c.apply(rootT, midT, leafT, otherT);
        // All four are checked after each change, including those it should leave alone. That also
        // covers the parent whose TransformPoint FreshPosition relies on.
        for (const Transform* t : {&rootT, &midT, &leafT, &otherT}) {
            // Exact comparison, without the tolerance of ExpectNear: a kept value must equal the
            // fresh one to the last bit.
            EXPECT_EQ(t->position(), FreshPosition(*t)) << t->gameObject().name();
            EXPECT_EQ(t->rotation(), FreshRotation(*t)) << t->gameObject().name();
            EXPECT_EQ(t->lossyScale(), FreshScale(*t)) << t->gameObject().name();
        }
    }
}

TEST_F(TransformTest, KeptScaleAloneIsDroppedByAChangeAbove) {
    // Only the scale read below: nothing else kept there, so the drop must not stop at the leaf.
    auto root = GameObject::Create("root");
    auto leaf = GameObject::Create("leaf");
    leaf->transform().SetParent(&root->transform(), false);
    leaf->transform().SetLocalScale({2, 2, 2});
    EXPECT_EQ(leaf->transform().lossyScale(), Vector3(2, 2, 2));
    root->transform().SetLocalScale({3, 1, 0.5f});
    // Each axis on its own: 2 * 3, 2 * 1, 2 * 0.5.
    EXPECT_EQ(leaf->transform().lossyScale(), Vector3(6, 2, 1));
    // A new parent's scale is taken at once, kept or not before.
    auto other = GameObject::Create("other");
    other->transform().SetLocalScale({10, 10, 10});
    (void)other->transform().lossyScale();
    // False keeps the local scale of 2, so the world scale becomes 10 * 2. Keeping the world pose
    // would have changed the local scale instead.
    leaf->transform().SetParent(&other->transform(), false);
    EXPECT_EQ(leaf->transform().lossyScale(), Vector3(20, 20, 20));
    other->transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(leaf->transform().lossyScale(), Vector3(2, 2, 2));
}

}  // namespace
}  // namespace engine
