/*
 * Runs the physics queries (ray, sphere cast, overlap and check) against a small row of boxes
 * along +z and compares hits, distances and order with values worked out from the geometry. The
 * fixture places the row before each test, and tests that need meshes, capsules or compound bodies
 * add them away from the ray in use. Filtering by layer mask and by trigger is checked for several
 * query kinds. Later tests cover colliders that change after placement, and bad input, where the
 * shared log must hold an exact number of warnings.
 */
#include <span>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Along +z: a trigger at 2, a wall on layer 6 at 5, a wall on layer 10 at 8.
    void SetUp() override {
        PhysicsTest::SetUp();
        // Each box is 1 deep, so the faces toward the origin lie at z 1.5, 4.5 and 7.5, the
        // distances the tests below expect. No step follows, so the queries must also see
        // colliders that were placed since the last one.
        zone = Box("zone", {0, 0, 2}, {2, 2, 1}, 0, true);
        near = Box("near", {0, 0, 5}, {2, 2, 1}, 6);
        far = Box("far", {0, 0, 8}, {2, 2, 1}, 10);
    }
    Ptr<GameObject> zone, near, far;
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderItsPointAndNormal) {
    RaycastHit hit;
    // Ignoring triggers lets the ray pass through the zone at 1.5 and reach the wall.
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(hit.collider->gameObject().name() == "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    // The normal points back against the ray.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_TRUE(hit.transform() == Ptr<Transform>(&near->transform()));
}

TEST_F(QueryTest, RaycastSkipsMaskedLayers) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, hit, 100, 1 << 10));
    EXPECT_TRUE(hit.collider->gameObject().name() == "far");
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, 100, 1 << 3));
    // Both walls are on the mask, but the ray ends at 4 and the nearer face is at 4.5.
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, 4, (1 << 6) | (1 << 10)));  // too short
}

TEST_F(QueryTest, TriggersAreHitUnlessAskedNot) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, hit));
    EXPECT_TRUE(hit.collider->gameObject().name() == "zone");
    // Changes what a query does when it does not say how to treat triggers. The last cast below
    // passes Collide and hits the zone all the same.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, hit));
    EXPECT_TRUE(hit.collider->gameObject().name() == "near");
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, hit, 100, Physics::kAllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_TRUE(hit.collider->gameObject().name() == "zone");
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    // The direction has length 3 on purpose. Distances must still come out in world units: the far
    // wall at 7.5, not 7.5 / 3 = 2.5.
    const auto hits = Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 3}}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_TRUE(hits[0].collider->gameObject().name() == "zone");
    EXPECT_TRUE(hits[1].collider->gameObject().name() == "near");
    EXPECT_TRUE(hits[2].collider->gameObject().name() == "far");
    EXPECT_NEAR(hits[2].distance, 7.5f, 1e-3f);
}

TEST_F(QueryTest, RaycastNonAllocFillsTheBufferNearestFirstAndKeepsTheNearestWhenFull) {
    struct Case {
        const char* what;
        std::size_t room;
        int mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"room to spare", 8, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, {"zone", "near", "far"}},
        {"room for two", 2, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, {"zone", "near"}},
        {"room for one, no triggers", 1, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, {"near"}},
        {"masked", 8, 1 << 10, QueryTriggerInteraction::Collide, {"far"}},
        {"nothing on the mask", 8, 1 << 3, QueryTriggerInteraction::Collide, {}},
        {"no room", 0, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, {}},
    };
    // One buffer for every case: what an earlier query left in it must not count.
    std::vector<RaycastHit> buffer(8);
    for (const Case& c : cases) {
        // The span limits how many hits may be written, down to none, while the buffer behind it
        // stays at eight.
        const std::span<RaycastHit> room(buffer.data(), c.room);
        const int n = Physics::RaycastNonAlloc(Ray{{0, 0, 0}, {0, 0, 3}}, room, 100, c.mask, c.triggers);
        ASSERT_EQ(n, static_cast<int>(c.expected.size())) << c.what;
        for (int i = 0; i < n; ++i) {
            const RaycastHit& h = buffer[static_cast<std::size_t>(i)];
            ASSERT_TRUE(h.collider) << c.what;
            EXPECT_EQ(h.collider->gameObject().name(), c.expected[static_cast<std::size_t>(i)]) << c.what;
            // The ray starts at the origin and runs along z, so a hit's z equals its distance. A
            // stale or mismatched entry would break this.
            EXPECT_NEAR(h.point.z, h.distance, 1e-3f) << c.what;
        }
    }
    // The same hits, points and normals as the listing query.
    const auto all = Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 3}}, 100);
    // Here the whole vector is the room, so eight slots receive three hits and the rest must not
    // be counted.
    ASSERT_EQ(Physics::RaycastNonAlloc(Vector3{0, 0, 0}, Vec3::forward, buffer, 100), 3);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(buffer[i].collider == all[i].collider);
        EXPECT_NEAR(buffer[i].distance, all[i].distance, 1e-4f);
        EXPECT_NEAR(buffer[i].normal.z, all[i].normal.z, 1e-4f);
    }
    EXPECT_NEAR(buffer[2].distance, 7.5f, 1e-3f);
    // Cut short, the ray finds what lies within it only.
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3{0, 0, 0}, Vec3::forward, buffer, 4.6f), 2);
}

TEST_F(QueryTest, RaycastNonAllocGivesAMeshCrossedTwiceOneHitAtItsNearestFace) {
    // Two walls of one mesh across the ray, at x 10 and x 12, and a box between them.
    auto walls = GameObject::Create("walls");
    // Raised to y 20 to keep the ray clear of the fixture's row.
    walls->transform().SetPosition({0, 20, 0});
    // Each wall is two triangles sharing a diagonal, and the ray passes through the middle, right
    // on that diagonal. Touching both triangles must still give one hit.
    walls->AddComponent<MeshCollider>()->SetMesh(
        {{10, -2, -2}, {10, 2, -2}, {10, 2, 2}, {10, -2, 2}, {12, -2, -2}, {12, 2, -2}, {12, 2, 2}, {12, -2, 2}},
        {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    // Its near face is at x 10.75, between the two walls of the mesh, so a second hit on the mesh
    // at 12 would show up as a third entry.
    Box("between", {11, 20, 0}, {0.5f, 0.5f, 0.5f});
    Fixed();
    RaycastHit buffer[4];
    ASSERT_EQ(Physics::RaycastNonAlloc(Vector3{0, 20, 0}, Vec3::right, buffer, 100), 2);
    EXPECT_EQ(buffer[0].collider->gameObject().name(), "walls");
    EXPECT_NEAR(buffer[0].distance, 10, 1e-3f);
    EXPECT_EQ(buffer[1].collider->gameObject().name(), "between");
    // Full with the mesh's far face still to come: the nearer face is the one kept.
    RaycastHit one[1];
    // The crossings are at 10, 10.75 and 12. With one slot, neither the box nor the far wall may
    // push out the first.
    ASSERT_EQ(Physics::RaycastNonAlloc(Vector3{0, 20, 0}, Vec3::right, one, 100), 1);
    EXPECT_NEAR(one[0].distance, 10, 1e-3f);
}

TEST_F(QueryTest, SphereCastStopsARadiusShortOfTheWall) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3{0, 0, 0}, 0.5f, Vec3::forward, hit, 100, 1 << 6));
    EXPECT_TRUE(hit.collider->gameObject().name() == "near");
    // The distance is how far the sphere's centre travels, 4.5 - 0.5 = 4, while the hit point lies
    // on the wall itself at 4.5.
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.02f);
    // The wall spans x -1 to 1 and the sphere's path only x 2.5 to 3.5, so it passes beside it.
    EXPECT_FALSE(Physics::SphereCast(Vector3{3, 0, 0}, 0.5f, Vec3::forward, hit, 100, 1 << 6));
}

TEST_F(QueryTest, SphereCastIgnoresWhatItStartsInside) {
    RaycastHit hit;
    // The sphere spans z 4.5 to 5.1 at the start and so lies within the near wall, which runs from
    // 4.5 to 5.5. The cast must go on to the far one.
    ASSERT_TRUE(Physics::SphereCast(Vector3{0, 0, 4.8f}, 0.3f, Vec3::forward, hit, 100, 1 << 6 | 1 << 10));
    EXPECT_TRUE(hit.collider->gameObject().name() == "far");
    EXPECT_NEAR(hit.distance, 7.5f - 4.8f - 0.3f, 0.02f);
}

TEST_F(QueryTest, OverlapSphereAndCheckSphereHonourMasksAndTriggers) {
    // The sphere covers z 2.3 to 4.7: it reaches the zone, which ends at 2.5, and the near wall,
    // which begins at 4.5, but not the far one.
    auto found = Physics::OverlapSphere({0, 0, 3.5f}, 1.2f);
    ASSERT_EQ(found.size(), 2u);
    found = Physics::OverlapSphere({0, 0, 3.5f}, 1.2f, 1 << 6);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0] == near->GetComponent<BoxCollider>());
    EXPECT_TRUE(
        Physics::OverlapSphere({0, 0, 3.5f}, 1.2f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)
            .size() == 1u);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 8}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 5, 8}, 0.5f));
    Ptr<Collider> room[1];
    // Two colliders overlap, but the return value counts those written, so it never exceeds the
    // room given.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 3.5f}, 1.2f, room), 1);
}

TEST_F(QueryTest, QueriesOnMeshesAndCapsules) {
    auto ground = GameObject::Create("ground");
    ground->transform().SetPosition({0, -2, 0});
    ground->AddComponent<MeshCollider>()->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                                                  {0, 1, 2, 0, 2, 3});
    auto pillar = GameObject::Create("pillar");
    pillar->transform().SetPosition({3, 0, 0});
    pillar->AddComponent<CapsuleCollider>();
    RaycastHit hit;
    // Starting at x 1 keeps the ray off the diagonal that the ground's two triangles share.
    ASSERT_TRUE(Physics::Raycast(Vector3{1, 0, 0}, Vec3::down, hit));
    EXPECT_TRUE(hit.collider->gameObject().name() == "ground");
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0.5f, 0}, Vec3::right, hit));
    EXPECT_TRUE(hit.collider->gameObject().name() == "pillar");
    // The pillar's axis is at x 3 and the ray meets it at 2.5, so an untouched capsule has a
    // radius of 0.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(QueryTest, DisabledCollidersAreNotFound) {
    // No step follows, so the change must take effect for the very next query.
    near->GetComponent<BoxCollider>()->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, hit, 100, 1 << 6 | 1 << 10));
    EXPECT_TRUE(hit.collider->gameObject().name() == "far");
}

TEST_F(QueryTest, AColliderMovedAndScaledIsFoundAtItsNewSize) {
    // The wall on layer 6 is 1 deep at z 5; grown four times and moved to z 6 it reaches from 4 to 8.
    near->transform().SetLocalScale({4, 4, 4});
    near->transform().SetPosition({0, 0, 6});
    Fixed();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, hit, 100, 1 << 6));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    // A zero scale (a hidden object) keeps the last usable shape and warns of nothing.
    near->transform().SetLocalScale({0, 0, 0});
    // The kept shape is still 4 deep but follows the move, so its near face is at 5 - 2 = 3.
    near->transform().SetPosition({0, 0, 5});
    Fixed();
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vec3::forward, hit, 100, 1 << 6));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_TRUE(_log.entries().empty());
}

TEST_F(QueryTest, BadInputWarnsAndFindsNothing) {
    // The lambdas capture nothing, which lets them be stored as plain function pointers. Each
    // returns true if its query found something, so false is the expected answer throughout.
    struct Case {
        const char* what;
        bool (*query)();
    };
    const Case cases[] = {
        {"zero direction",
         [] {
             return Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 0});
         }},
        {"nan direction",
         [] {
             return Physics::Raycast(Vector3{0, 0, 0}, Vector3{NAN, 0, 1});
         }},
        {"zero cast",
         [] {
             RaycastHit h;
             return Physics::SphereCast(Vector3{0, 0, 0}, 1, Vector3{0, 0, 0}, h);
         }},
        {"negative radius",
         [] {
             // The point is inside the near wall, so a usable radius would find it; the false
             // answer comes from refusing the radius.
             return Physics::CheckSphere({0, 0, 5}, -1);
         }},
        {"zero ray into a buffer",
         [] {
             RaycastHit hits[2];
             return Physics::RaycastNonAlloc(Vector3{0, 0, 0}, Vector3{0, 0, 0}, hits) > 0;
         }},
        {"zero radius",
         [] {
             return !Physics::OverlapSphere({0, 0, 5}, 0).empty();
         }},
    };
    for (const Case& c : cases) {
        _log.Clear();
        EXPECT_FALSE(c.query()) << c.what;
        // Exactly one: silence would hide the mistake, and a second warning would mean the same
        // call reported it twice.
        EXPECT_EQ(_log.Count(LogType::Warning), 1) << c.what;
    }
}

TEST_F(QueryTest, UnusableShapesWarnAndCollideWithNothing) {
    _log.Clear();
    Box("flat", {0, 10, 0}, {1, 0, 1});
    GameObject::Create("empty mesh")->AddComponent<MeshCollider>();
    auto bad = GameObject::Create("bad mesh");
    // The indices 1 and 2 point past the only vertex.
    bad->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}}, {0, 1, 2});
    // It has no triangles when the component is added. No warning may name it, because shapes are
    // judged at the step and not on being added.
    auto late = GameObject::Create("late mesh");  // made in code, given its triangles at once: fine
    late->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
    auto ball = GameObject::Create("ball");
    ball->transform().SetPosition({0, 10, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(-1);
    // The ray runs from y 20 down to 5, through the flat box and the ball at y 10. It stops short
    // of the late mesh at y 0, which is usable and would be hit.
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 20, 0}, Vec3::down, 15));
    Fixed(2);  // told once each, at the step
    EXPECT_EQ(_log.Count(LogType::Warning), 4);
    EXPECT_TRUE(_log.Contains("'flat'"));
    EXPECT_TRUE(_log.Contains("'empty mesh'"));
    EXPECT_TRUE(_log.Contains("'bad mesh'"));
    EXPECT_TRUE(_log.Contains("'ball'"));
    // A usable radius brings the ball back at the next step. The count staying at 4 also shows
    // that the three shapes still broken are not reported again.
    ball->GetComponent<SphereCollider>()->SetRadius(0.5f);
    Fixed(1);
    EXPECT_EQ(_log.Count(LogType::Warning), 4);
    EXPECT_TRUE(Physics::Raycast(Vector3{0, 20, 0}, Vec3::down, 15));
}

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    // -1 cannot be mistaken for a layer, while 0 would mean "Default".
    EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 1 | 1 << 5);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
}

TEST_F(QueryTest, ABodyWithCollidersOnSeveralLayersIsFoundByTheLayerOfTheColliderAsked) {
    // One body, two colliders: a box on layer 12 at its root and a sphere on layer 13 beside it.
    auto body = Box("body", {0, 10, 0}, {1, 1, 1}, 12);
    // Kinematic, so gravity does not pull it away from the positions that the queries below use.
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto side = GameObject::Create("side");
    side->SetLayer(13);
    // The child gets no Rigidbody of its own, so its sphere becomes part of the parent's body. Its
    // local offset puts it at x 3, y 10 in the world.
    side->transform().SetParent(Ptr<Transform>(&body->transform()));
    side->transform().SetLocalPosition({3, 0, 0});
    side->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Fixed();
    struct Case {
        int mask;
        const char* expected;  // nullptr: nothing found
    };
    // With both layers asked for, the ray must report the box, whose face at x -0.5 comes before
    // the sphere's at 2.5. With layer 13 alone it has to pass through the box to the sphere.
    const Case cases[] = {
        {1 << 12, "body"}, {1 << 13, "side"}, {(1 << 12) | (1 << 13), "body"}, {1 << 14, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // A sphere over both colliders, and a ray through both from the body's side.
        const auto found = Physics::OverlapSphere({1.5f, 10, 0}, 2.5f, c.mask);
        RaycastHit hit;
        const bool ray = Physics::Raycast(Vector3{-5, 10, 0}, Vec3::right, hit, 20, c.mask);
        if (!c.expected) {
            EXPECT_TRUE(found.empty());
            EXPECT_FALSE(ray);
            continue;
        }
        ASSERT_FALSE(found.empty());
        // An overlap may return both colliders, so the expected one is looked for anywhere in the
        // list and not at a fixed place.
        bool listed = false;
        for (const auto& f : found)
            listed = listed || f->gameObject().name() == c.expected;
        EXPECT_TRUE(listed);
        ASSERT_TRUE(ray);
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
    // A collider moved to another layer after it was placed is found by its new one.
    side->SetLayer(14);
    // Asked without a step in between. The new layer must find the sphere and the old one must no
    // longer do so; the box ends at x 0.5, out of reach of this query.
    EXPECT_FALSE(Physics::OverlapSphere({3, 10, 0}, 0.6f, 1 << 14).empty());
    EXPECT_TRUE(Physics::OverlapSphere({3, 10, 0}, 0.6f, 1 << 13).empty());
}

}  // namespace
}  // namespace engine::testing
