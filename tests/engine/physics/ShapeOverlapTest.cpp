/*
 * Checks the closed-form ShapesOverlap in two ways: against a table of hand-computed poses just
 * inside and just outside contact, and against Bullet on 6000 random poses. MakeShape and Pose
 * build the input for both. The function has three answers, and Grazing means too close to call,
 * so the random test leaves those poses out. Bullet's answer comes from contactPairTest through
 * Deepest, except for two boxes, where SharpBoxesApart asks GJK instead.
 */
#include "engine/physics/detail/ShapeOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace engine::physics_detail {
namespace {

// Bullet boxes take half extents, and a capsule's height is the distance between its cap centres,
// without the caps. At size 1, 'c' therefore reaches 0.5 + 0.5 = 1 from its centre along y, 'x'
// reaches 1 + 0.3 = 1.3 along x, and 'z' is a ball of radius 0.4. 'b' has no case of its own and
// takes the default. The caller owns the shape and must keep it alive while a collision object
// points to it.
std::unique_ptr<btCollisionShape> MakeShape(char kind, float size) {
    switch (kind) {
        case 's':
            return std::make_unique<btSphereShape>(size);
        case 'c':
            return std::make_unique<btCapsuleShape>(size * 0.5f, size);
        case 'x':
            return std::make_unique<btCapsuleShapeX>(size * 0.3f, size * 2);
        case 'z':
            return std::make_unique<btCapsuleShapeZ>(size * 0.4f, 0);  // no cylinder: a sphere
        case 't':
            return std::make_unique<btBoxShape>(btVector3(size * 0.05f, size, size * 2));  // a thin slab
        default:
            return std::make_unique<btBoxShape>(btVector3(size, size * 0.5f, size * 1.5f));
    }
}

btTransform Pose(float x, float y, float z, float yawDeg = 0, float pitchDeg = 0) {
    btQuaternion q;
    // The arguments are the angles about z, y and x in that order, so yaw turns about y and pitch
    // about x, with the pitch applied first.
    q.setEulerZYX(0, yawDeg * SIMD_RADS_PER_DEG, pitchDeg * SIMD_RADS_PER_DEG);
    return btTransform(q, btVector3(x, y, z));
}

struct Case {
    const char* what;
    char a, b;
    btTransform pa, pb;
    Meeting expected;
};

// Sizes of 1: sphere radius 1, capsule radius 0.5 and total height 1 (a ball of 0.5 up to the
// cylinder of zero), box half extents 1, 0.5, 1.5.
TEST(ShapeOverlapTest, DecidesTheCasesAtHand) {
    // Most limits are sums of reaches: sphere and box top meet at 1 + 0.5 = 1.5, so 1.49 overlaps,
    // 1.51 is apart and 1.5 itself is Grazing. At a box corner the margin of 0.04 counts: the core
    // corner is (0.96, 0.46, 1.46), and the sphere at (1.5687, 1.0687, 2.0687) is 0.6087 * sqrt(3)
    // = 1.054 from it, more than 1.04, so they are apart. From the sharp corner it would be 0.985,
    // an overlap.
    const Case cases[] = {
        {"spheres apart", 's', 's', Pose(0, 0, 0), Pose(2.01f, 0, 0), Meeting::Apart},
        {"spheres overlapping", 's', 's', Pose(0, 0, 0), Pose(1.99f, 0, 0), Meeting::Overlapping},
        {"spheres just touching", 's', 's', Pose(0, 0, 0), Pose(2, 0, 0), Meeting::Grazing},
        {"sphere inside a box", 's', 'b', Pose(0, 0, 0), Pose(0, 0, 0), Meeting::Overlapping},
        {"sphere over a box face", 's', 'b', Pose(0, 1.49f, 0), Pose(0, 0, 0), Meeting::Overlapping},
        {"sphere off a box face", 's', 'b', Pose(0, 1.51f, 0), Pose(0, 0, 0), Meeting::Apart},
        {"sphere resting on a box", 's', 'b', Pose(0.3f, 1.5f, 0.2f), Pose(0, 0, 0), Meeting::Grazing},
        // The corner is rounded by the box's margin: diagonal distance from the core corner.
        {"sphere off a rounded corner", 's', 'b', Pose(1.5687f, 1.0687f, 2.0687f), Pose(0, 0, 0), Meeting::Apart},
        {"sphere into a corner", 's', 'b', Pose(1.5f, 1.0f, 2.0f), Pose(0, 0, 0), Meeting::Overlapping},
        {"box turned towards a sphere", 's', 'b', Pose(2.3f, 0, 0), Pose(0, 0, 0, 45), Meeting::Overlapping},
        {"capsule through a box", 'x', 'b', Pose(0, 0, 0), Pose(0, 0, 0), Meeting::Overlapping},
        {"capsule lying along a box top", 'x', 'b', Pose(0, 0.79f, 0), Pose(0, 0, 0), Meeting::Overlapping},
        {"capsule lying above a box", 'x', 'b', Pose(0, 0.81f, 0), Pose(0, 0, 0), Meeting::Apart},
        {"capsule end reaching a box", 'x', 'b', Pose(2.29f, 0, 0), Pose(0, 0, 0), Meeting::Overlapping},
        {"capsule end short of a box", 'x', 'b', Pose(2.31f, 0, 0), Pose(0, 0, 0), Meeting::Apart},
        {"capsule along a box edge", 'x', 'b', Pose(1.18f, 0.68f, 0, 90), Pose(0, 0, 0), Meeting::Overlapping},
        // A sharp edge would reach it; the edge is rounded by the box's margin.
        {"capsule beside a rounded box edge", 'x', 'b', Pose(1.21f, 0.71f, 0, 90), Pose(0, 0, 0), Meeting::Apart},
        {"capsule across a box diagonally", 'x', 'b', Pose(0.5f, 0.75f, 1, 30), Pose(0, 0, 0), Meeting::Overlapping},
        {"ball capsule on a sphere", 'z', 's', Pose(0, 1.39f, 0), Pose(0, 0, 0), Meeting::Overlapping},
        {"ball capsule off a sphere", 'z', 's', Pose(0, 1.41f, 0), Pose(0, 0, 0), Meeting::Apart},
        {"capsules crossed", 'x', 'x', Pose(0, 0, 0), Pose(0, 0.59f, 0, 90), Meeting::Overlapping},
        {"capsules crossed apart", 'x', 'x', Pose(0, 0, 0), Pose(0, 0.61f, 0, 90), Meeting::Apart},
        {"capsules side by side", 'x', 'x', Pose(0, 0, 0), Pose(0.5f, 0, 0.59f), Meeting::Overlapping},
        {"capsules in a line", 'x', 'x', Pose(0, 0, 0), Pose(2.61f, 0, 0), Meeting::Apart},
        {"sphere by a capsule's middle", 's', 'c', Pose(1.49f, 0, 0), Pose(0, 0, 0), Meeting::Overlapping},
        {"sphere over a capsule's end", 's', 'c', Pose(0, 2.01f, 0), Pose(0, 0, 0), Meeting::Apart},
        {"boxes face to face", 'b', 'b', Pose(0, 0, 0), Pose(1.99f, 0, 0), Meeting::Overlapping},
        {"boxes apart", 'b', 'b', Pose(0, 0, 0), Pose(2.01f, 0, 0), Meeting::Apart},
        // Sharp boxes against each other: corner to corner along the diagonal.
        {"boxes corner to corner", 'b', 'b', Pose(0, 0, 0), Pose(1.99f, 0.99f, 2.99f), Meeting::Overlapping},
        {"box turned into another's corner", 'b', 'b', Pose(0, 0, 0), Pose(2.3f, 0, 0, 45), Meeting::Overlapping},
        {"box turned short of another", 'b', 'b', Pose(0, 0, 0), Pose(2.9f, 0, 0, 45, 30), Meeting::Apart},
        {"thin slabs crossed", 't', 't', Pose(0, 0, 0, 45), Pose(0.2f, 0, 0.2f, -45), Meeting::Overlapping},
    };
    for (const Case& c : cases) {
        const auto a = MakeShape(c.a, 1), b = MakeShape(c.b, 1);
        EXPECT_EQ(ShapesOverlap(*a, c.pa, *b, c.pb), c.expected) << c.what;
        // The answer must not depend on the argument order, though the pair may reach a different
        // branch; each pose travels with its shape.
        EXPECT_EQ(ShapesOverlap(*b, c.pb, *a, c.pa), c.expected) << c.what << ", shapes swapped";
    }
}

// The test covers shape types, not sizes. A cylinder is convex in Bullet too, yet it must be
// refused, just like a compound or an empty shape.
TEST(ShapeOverlapTest, OnlyPrimitivesAreTestable) {
    btSphereShape sphere(1);
    btBoxShape box(btVector3(1, 1, 1));
    btCapsuleShapeZ capsule(1, 1);
    btCompoundShape compound;
    btEmptyShape empty;
    btCylinderShape cylinder(btVector3(1, 1, 1));
    EXPECT_TRUE(OverlapTestable(sphere));
    EXPECT_TRUE(OverlapTestable(box));
    EXPECT_TRUE(OverlapTestable(capsule));
    EXPECT_FALSE(OverlapTestable(compound));
    EXPECT_FALSE(OverlapTestable(empty));
    EXPECT_FALSE(OverlapTestable(cylinder));
}

// Records the deepest point Bullet's narrowphase finds between two objects.
struct Deepest : btCollisionWorld::ContactResultCallback {
    // Stays at this huge value when Bullet reports no point, which then reads as apart. Negative
    // distances are penetration, and a reported point can still have a positive one, so the sign
    // decides and not the mere presence of a point.
    float distance = 1e30f;
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        distance = std::min(distance, p.getDistance());
        return 0;
    }
};

// Whether two sharp boxes are apart, by Bullet's GJK on boxes without a margin. Bullet's own box
// against box test picks a face to push along and can give a positive depth for an overlap along an
// edge, so it is no reference for the separation.
bool SharpBoxesApart(const btBoxShape& a, const btTransform& ta, const btBoxShape& b, const btTransform& tb) {
    // Built from the full half extents, so the outer size stays the same. GJK's Distance works on
    // shapes without their margin, and any margin left here would make it measure smaller core
    // boxes.
    btBoxShape sa(a.getHalfExtentsWithMargin()), sb(b.getHalfExtentsWithMargin());
    sa.setMargin(0);
    sb.setMargin(0);
    btGjkEpaSolver2::sResults r;
    // Distance returns false for boxes that overlap, and r.distance is read only after it
    // succeeded. The vector is just the first search direction.
    return btGjkEpaSolver2::Distance(&sa, ta, &sb, tb, btVector3(1, 0, 0), r) && r.distance > 0;
}

// Thousands of poses: wherever the closed form is sure, Bullet agrees with it.
TEST(ShapeOverlapTest, AgreesWithBulletOnRandomPoses) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    // The world keeps pointers to the three objects above; declared before it, they are destroyed
    // after it.
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    // A fixed seed repeats the same poses on each run of a build, so the pose number in a failure
    // leads back to the same pair.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(-1, 1), size(0.2f, 1.5f), angle(-180, 180);
    const std::string kinds = "scxztb";
    int overlapping = 0, apart = 0;
    for (int i = 0; i < 6000; ++i) {
        // The first index changes each time and the second every six, so 36 rounds cover all
        // ordered pairs of kinds: i = 8 gives 'x' against 'c'.
        const char ka = kinds[static_cast<std::size_t>(i) % kinds.size()];
        const char kb = kinds[static_cast<std::size_t>(i / 6) % kinds.size()];
        const auto sa = MakeShape(ka, size(rng)), sb = MakeShape(kb, size(rng));
        const btTransform ta = Pose(unit(rng), unit(rng), unit(rng), angle(rng), angle(rng));
        // Spread twice as wide as the first shape, so that enough pairs end up apart.
        const btTransform tb = Pose(unit(rng) * 2, unit(rng) * 2, unit(rng) * 2, angle(rng), angle(rng));
        const Meeting m = ShapesOverlap(*sa, ta, *sb, tb);
        if (m == Meeting::Grazing) continue;
        bool bulletApart = false;
        if (sa->getShapeType() == BOX_SHAPE_PROXYTYPE && sb->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            bulletApart = SharpBoxesApart(static_cast<const btBoxShape&>(*sa), ta,
                                          static_cast<const btBoxShape&>(*sb), tb);
        } else {
            // The objects are never added to the world; contactPairTest runs the narrowphase on
            // just these two.
            btCollisionObject oa, ob;
            oa.setCollisionShape(sa.get());
            oa.setWorldTransform(ta);
            ob.setCollisionShape(sb.get());
            ob.setWorldTransform(tb);
            // New for each pair, because its distance only ever goes down.
            Deepest deepest;
            world.contactPairTest(&oa, &ob, deepest);
            bulletApart = deepest.distance > 0;
        }
        (m == Meeting::Overlapping ? overlapping : apart) += 1;
        EXPECT_EQ(m == Meeting::Apart, bulletApart)
            << ka << " against " << kb << ", pose " << i << (bulletApart ? ": Bullet finds them apart" : "");
    }
    // Both answers are well represented, so the agreement means something.
    EXPECT_GT(overlapping, 1000);
    // Also fails if ShapesOverlap answered Grazing too often, since those poses are counted on
    // neither side.
    EXPECT_GT(apart, 1000);
}

}  // namespace
}  // namespace engine::physics_detail
