// Triggers of spheres, boxes and capsules are tested by overlap, without Bullet's manifolds; meshes
// and grazing shapes still go through Bullet. Still level geometry sleeps and wakes when moved.
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

class TriggerOverlapTest : public PhysicsTest {
protected:
    // A collider of the given kind: 'b' box of 1, 's' sphere of radius 0.5, 'c' capsule of radius 0.5
    // and height 2 along x, 'm' a mesh of one square of 1 facing +x.
    static void AddShape(GameObject& go, char kind, bool trigger) {
        switch (kind) {
            case 's': {
                auto s = go.AddComponent<SphereCollider>();
                s->SetRadius(0.5f);
                s->SetIsTrigger(trigger);
                break;
            }
            case 'c': {
                auto c = go.AddComponent<CapsuleCollider>();
                c->SetRadius(0.5f);
                c->SetHeight(2);
                c->SetDirection(0);
                c->SetIsTrigger(trigger);
                break;
            }
            case 'm': {
                auto m = go.AddComponent<MeshCollider>();
                m->SetMesh({{0, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, 0.5f, 0.5f}, {0, -0.5f, 0.5f}},
                           {0, 1, 2, 0, 2, 3});
                m->SetIsTrigger(trigger);
                break;
            }
            default: {
                auto b = go.AddComponent<BoxCollider>();
                b->SetIsTrigger(trigger);
                break;
            }
        }
    }

    // A body gliding along +x at 5 units a second from x = -4.
    Ptr<GameObject> Glider(const std::string& name, char kind, bool trigger = false) {
        auto go = GameObject::Create(name);
        go->transform().SetPosition({-4, 0, 0});
        AddShape(*go, kind, trigger);
        auto rb = go->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetVelocity({5, 0, 0});
        go->AddComponent<ContactLog>(&log);
        return go;
    }

    Ptr<GameObject> Zone(const std::string& name, char kind, bool trigger = true, int layer = 0) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        AddShape(*go, kind, trigger);
        go->AddComponent<ContactLog>(&log);
        return go;
    }

    std::vector<std::string> log;
};

TEST_F(TriggerOverlapTest, EveryShapePairEntersStaysAndLeavesOnceOnBothSides) {
    struct Pass {
        char zone, mover;
        bool moverIsTrigger;
    };
    const Pass passes[] = {
        {'b', 's', false}, {'b', 'b', false}, {'b', 'c', false}, {'s', 's', false}, {'s', 'c', false},
        {'c', 'c', false}, {'c', 'b', false}, {'s', 'b', true},  {'m', 's', false}, {'b', 'm', true},
    };
    for (const Pass& p : passes) {
        const std::string what = std::string("zone ") + p.zone + ", mover " + p.mover;
        log.clear();
        auto zone = Zone("zone", p.zone);
        auto mover = Glider("mover", p.mover, p.moverIsTrigger);
        Fixed(80);  // through and well past the zone
        EXPECT_EQ(Count(log, "zone.TriggerEnter:mover"), 1) << what;
        EXPECT_EQ(Count(log, "mover.TriggerEnter:zone"), 1) << what;
        EXPECT_EQ(Count(log, "zone.TriggerExit:mover"), 1) << what;
        EXPECT_EQ(Count(log, "mover.TriggerExit:zone"), 1) << what;
        EXPECT_GE(Count(log, "mover.TriggerStay:zone"), 5) << what;
        const int enter = IndexOf(log, "mover.TriggerEnter:zone");
        EXPECT_LT(enter, IndexOf(log, "mover.TriggerStay:zone")) << what;
        EXPECT_LT(IndexOf(log, "mover.TriggerStay:zone"), IndexOf(log, "mover.TriggerExit:zone")) << what;
        EXPECT_EQ(Count(log, "mover.CollisionEnter:zone"), 0) << what;
        DestroyImmediate(zone.get());
        DestroyImmediate(mover.get());
    }
}

TEST_F(TriggerOverlapTest, EachChildOfACompoundBodyEntersOnItsOwn) {
    Zone("zone", 'b');
    auto body = GameObject::Create("body");
    body->transform().SetPosition({-6, 0, 0});
    auto rb = body->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({5, 0, 0});
    // Two children three apart along the way: the leading one enters first and leaves first.
    for (const auto& [name, x] : {std::pair{"lead", 1.5f}, std::pair{"tail", -1.5f}}) {
        auto child = GameObject::Create(name);
        child->transform().SetParent(&body->transform(), false);
        child->transform().SetLocalPosition({x, 0, 0});
        child->AddComponent<SphereCollider>()->SetRadius(0.25f);
    }
    Fixed(50);  // the lead is in, the tail some 1.5 units short
    EXPECT_EQ(Count(log, "zone.TriggerEnter:lead"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerEnter:tail"), 0);
    Fixed(50);
    ASSERT_EQ(Count(log, "zone.TriggerEnter:lead"), 1);
    ASSERT_EQ(Count(log, "zone.TriggerEnter:tail"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerExit:lead"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerExit:tail"), 1);
    EXPECT_LT(IndexOf(log, "zone.TriggerEnter:lead"), IndexOf(log, "zone.TriggerEnter:tail"));
    EXPECT_LT(IndexOf(log, "zone.TriggerExit:lead"), IndexOf(log, "zone.TriggerExit:tail"));
}

TEST_F(TriggerOverlapTest, LayersThatDoNotInteractNeverReportAndStopReportingWhenChanged) {
    Physics::IgnoreLayerCollision(8, 9);
    Zone("zone", 'b', true, 9);
    auto ghost = Glider("ghost", 's');
    ghost->SetLayer(8);
    Fixed(80);
    EXPECT_TRUE(log.empty());

    // A layer changed while inside: the pair ends with an exit, and nothing more comes.
    log.clear();
    auto mover = Glider("mover", 's');
    Fixed(35);  // inside the zone
    ASSERT_EQ(Count(log, "mover.TriggerEnter:zone"), 1);
    mover->SetLayer(8);
    Fixed(2);
    EXPECT_EQ(Count(log, "mover.TriggerExit:zone"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerExit:mover"), 1);
    const std::size_t after = log.size();
    Fixed(60);
    EXPECT_EQ(log.size(), after);
}

// Destroys its own body and object as soon as it enters anything, from inside the hook.
class SelfDestruct : public Behaviour {
public:
    void OnTriggerEnter(Ptr<Collider>) override {
        ++hits;
        DestroyImmediate(gameObject().GetComponent<Rigidbody>().get());
        Destroy(&gameObject());
    }
    int hits = 0;
};

TEST_F(TriggerOverlapTest, ABodyDestroyingItselfInItsEnterHookEndsThePairOnce) {
    Zone("zone", 'b');
    auto other = Zone("other", 's');  // a second zone it enters in the same step
    other->transform().SetPosition({0, 0.2f, 0});
    auto mover = Glider("mover", 's');
    mover->AddComponent<SelfDestruct>();
    for (int i = 0; i < 80 && mover != nullptr; ++i)
        Fixed();
    EXPECT_TRUE(mover == nullptr);
    Fixed(5);
    EXPECT_EQ(Count(log, "zone.TriggerEnter:mover"), 1);
    EXPECT_EQ(Count(log, "zone.TriggerExit:mover"), 1);
    EXPECT_LE(Count(log, "other.TriggerEnter:mover"), 1);
    EXPECT_EQ(Count(log, "other.TriggerEnter:mover"), Count(log, "other.TriggerExit:mover"));
    EXPECT_EQ(Count(log, "zone.TriggerExit:null"), 0);
    EXPECT_EQ(PhysicsWorld::Get().contactPairCount(), 0u);
    EXPECT_EQ(_log.Problems(), 0);
}

TEST_F(TriggerOverlapTest, ABallRestingExactlyOnATriggerFaceDoesNotFlicker) {
    // The ball's bottom is exactly on the zone's top: within a rounding error of touching.
    Zone("zone", 'b');
    auto ball = GameObject::Create("ball");
    ball->transform().SetPosition({0.25f, 1.0f, 0.25f});
    AddShape(*ball, 's', false);
    auto rb = ball->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    ball->AddComponent<ContactLog>(&log);
    Fixed(30);
    EXPECT_LE(Count(log, "ball.TriggerEnter:zone"), 1);
    EXPECT_EQ(Count(log, "ball.TriggerExit:zone"), 0);
    // Lowered a little, it is surely inside; raised a little, surely out.
    ball->transform().SetPosition({0.25f, 0.99f, 0.25f});
    Fixed(2);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:zone"), 1);
    ball->transform().SetPosition({0.25f, 1.01f, 0.25f});
    Fixed(2);
    EXPECT_EQ(Count(log, "ball.TriggerExit:zone"), 1);
}

TEST_F(TriggerOverlapTest, ASleepingBodyKeepsItsContactAndStillMeetsGeometryMovedOntoIt) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10})->AddComponent<ContactLog>(&log);
    auto ball = Ball("ball", {0, 0.5f, 0});
    ball->AddComponent<ContactLog>(&log);
    auto rb = ball->GetComponent<Rigidbody>();
    int steps = 0;
    for (; steps < 400 && !rb->IsSleeping(); ++steps)
        Fixed();
    ASSERT_TRUE(rb->IsSleeping()) << "at rest on the floor, the ball falls asleep";
    const int stays = Count(log, "ball.CollisionStay:floor");
    Fixed(10);
    EXPECT_EQ(Count(log, "ball.CollisionStay:floor"), stays + 10) << "asleep, it still lies on the floor";
    EXPECT_EQ(Count(log, "ball.CollisionExit:floor"), 0);

    // Geometry and a trigger with no body of their own, moved onto the sleeping ball by game code.
    auto wall = Box("wall", {5, 0.5f, 0}, {1, 1, 1});
    wall->AddComponent<ContactLog>(&log);
    auto zone = Zone("zone", 'b');
    zone->transform().SetPosition({-5, 0.5f, 0});
    Fixed(3);
    EXPECT_EQ(Count(log, "ball.CollisionEnter:wall"), 0);
    wall->transform().SetPosition({0.9f, 0.5f, 0});
    zone->transform().SetPosition({0, 0.5f, 0});
    Fixed(1);
    EXPECT_EQ(Count(log, "ball.CollisionEnter:wall"), 1);
    EXPECT_EQ(Count(log, "ball.TriggerEnter:zone"), 1);
    // Found where it now stands by queries too.
    EXPECT_TRUE(Physics::Raycast(Vector3{1.2f, 5, 0}, Vec3::down, 10.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{1.2f, 5, 0}, Vec3::down, hit, 10.0f, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(hit.collider->gameObject().name() == "wall");
    // Left alone again, the wall stays where it was put.
    Fixed(5);
    EXPECT_EQ(Count(log, "ball.CollisionExit:wall"), 0);
}

TEST_F(TriggerOverlapTest, ABodyGivenItsFirstColliderLaterMeetsWhatItAlreadyOverlaps) {
    Zone("zone", 'b');
    Box("crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f})->AddComponent<ContactLog>(&log);
    auto body = GameObject::Create("body");
    auto rb = body->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    body->AddComponent<ContactLog>(&log);
    Fixed(3);
    EXPECT_TRUE(log.empty()) << "without a collider it touches nothing";
    body->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Fixed(1);
    EXPECT_EQ(Count(log, "body.TriggerEnter:zone"), 1);
    EXPECT_EQ(Count(log, "body.CollisionEnter:crate"), 1);
    // And without it again, the pairs end.
    DestroyImmediate(body->GetComponent<SphereCollider>().get());
    Fixed(1);
    EXPECT_EQ(Count(log, "zone.TriggerExit:body"), 1);
    EXPECT_EQ(Count(log, "crate.CollisionExit:body"), 1);
}

}  // namespace
}  // namespace engine::testing
