/*
 * Lays out one fixed set of boxes, spheres, capsules and query rays, then builds a physics world
 * from it in two ways, through the engine and straight in Bullet. Both constructors read the same
 * cached Level and store the bodies in capsule order, so index i means the same capsule in either
 * world and Push can drive both alike. The Bullet side sets shapes, friction, filters and damping
 * by hand, so a change to one constructor needs its match in the other.
 */
#include "bench/physics/LevelScene.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"

namespace bench {

using engine::Vector3;

// Built on the first call and kept until the program ends, so callers may hold references into it.
// Nothing in it is random: two runs get the same positions.
const Level& TheLevel() {
    static const Level level = [] {
        Level l;
        constexpr float kRoom = 12, kWall = 0.5f, kHeight = 3;
        // Rooms form six columns and five rows: r = 8 is column 2, row 1, so x = 24 and z = 12.
        // The floor box is 1 thick and centred at -0.5, which puts its top at y = 0.
        for (int r = 0; r < 30; ++r) {
            const float x = static_cast<float>(r % 6) * kRoom, z = static_cast<float>(r / 6) * kRoom;
            l.statics.push_back({{x, -0.5f, z}, {kRoom, 1, kRoom}});
            // Each wall in two halves with a 3-unit door between them.
            const float half = (kRoom - 3) / 2;
            // half is 4.5 and off is -3.75 or 3.75, so the pieces cover -6 to -1.5 and 1.5 to 6. A
            // room adds walls on its -x and -z sides only; a wall shared with the next room comes
            // from that room, so no two boxes stand in the same place.
            for (int side = 0; side < 2; ++side) {
                const float off = side == 0 ? -(3 + half) / 2 : (3 + half) / 2;
                l.statics.push_back({{x + off, kHeight / 2, z - kRoom / 2}, {half, kHeight, kWall}});
                l.statics.push_back({{x - kRoom / 2, kHeight / 2, z + off}, {kWall, kHeight, half}});
            }
        }
        // i / 30 moves a capsule 1.3 along x, which keeps those sharing a room apart at radius
        // 0.4. The z offset can't do that, since i and i + 30 have the same remainder by 5.
        for (int i = 0; i < 200; ++i) {
            const int r = i % 30;
            const float x = static_cast<float>(r % 6) * kRoom, z = static_cast<float>(r / 6) * kRoom;
            l.capsules.push_back(
                {x - 4 + static_cast<float>((i / 30) % 7) * 1.3f, 1.1f, z - 3 + static_cast<float>(i % 5)});
        }
        for (int i = 0; i < 50; ++i) {
            const int r = i % 30;
            const float x = static_cast<float>(r % 6) * kRoom, z = static_cast<float>(r / 6) * kRoom;
            l.triggers.push_back(
                {x + 3.0f * static_cast<float>(i % 3 - 1), 1, z + 4.0f * static_cast<float>(i / 30)});
        }
        for (int i = 0; i < 1000; ++i) {
            const int r = i % 30;
            const float x = static_cast<float>(r % 6) * kRoom, z = static_cast<float>(r / 6) * kRoom;
            const float a = static_cast<float>(i) * 2.399963f;  // golden angle: evenly spread
            // Offsets stay within 4 of the room centre and the walls stand 6 away, so no query
            // starts inside a wall.
            l.probes.push_back({x + 4 * std::sin(a * 0.7f), 1.0f, z + 4 * std::cos(a * 1.3f)});
            l.directions.push_back({std::cos(a), -0.05f, std::sin(a)});
        }
        return l;
    }();
    return level;
}

// The heading turns 0.05 rad a step, a full circle in about 126 steps. With y at 0, callers must
// put back the body's own vertical speed.
Vector3 Push(std::size_t i, int step) {
    const float a = static_cast<float>(i) * 0.37f + static_cast<float>(step) * 0.05f;
    return {3 * std::cos(a), 0, 3 * std::sin(a)};
}

EngineLevel::EngineLevel() {
    engine::EngineConfig cfg;
    engine = std::make_unique<engine::Engine>(cfg);
    engine::RegisterPhysicsTypes();
    engine::RegisterNavTypes();
    const Level& l = TheLevel();
    auto root = engine::GameObject::Create("level");
    // Only the boxes are parented to the object with the NavMeshSource; triggers and capsules stay
    // outside that tree, just as LevelTriangles reads nothing but statics.
    root->AddComponent<engine::NavMeshSource>();
    for (const BoxSpec& b : l.statics) {
        auto go = engine::GameObject::Create("wall");
        go->transform().SetParent(&root->transform(), false);
        go->transform().SetPosition(b.center);
        go->AddComponent<engine::BoxCollider>()->SetSize(b.size);
    }
    for (const Vector3& p : l.triggers) {
        auto go = engine::GameObject::Create("trigger");
        go->transform().SetPosition(p);
        auto s = go->AddComponent<engine::SphereCollider>();
        s->SetRadius(1);
        s->SetIsTrigger(true);
    }
    for (const Vector3& p : l.capsules) {
        auto go = engine::GameObject::Create("unit");
        go->transform().SetPosition(p);
        auto c = go->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(0.4f);
        c->SetHeight(1.8f);
        auto rb = go->AddComponent<engine::Rigidbody>();
        rb->SetConstraints(engine::kFreezeRotation);
        bodies.push_back(rb);
    }
}

EngineLevel::~EngineLevel() = default;

RawLevel::RawLevel() {
    const Level& l = TheLevel();
    world.setGravity(btVector3(0, -9.81f, 0));
    for (const BoxSpec& b : l.statics) {
        // Bullet takes half extents, while BoxSpec holds full sizes.
        auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->setFriction(0.6f);  // as the engine gives its static colliders
        // The mask leaves out the static group, so touching walls and floors form no pairs with
        // each other.
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(o));
    }
    for (const Vector3& p : l.triggers) {
        auto shape = std::make_unique<btSphereShape>(1.0f);
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(o));
    }
    for (const Vector3& p : l.capsules) {
        // Bullet's height is the distance between the cap centres: 1.8 - 2 * 0.4 = 1.0.
        auto shape = std::make_unique<btCapsuleShape>(0.4f, 1.0f);
        btVector3 inertia;
        shape->calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape.get(), inertia);
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        body->setAngularFactor(0);
        body->setDamping(0, 0);
        world.addRigidBody(body.get());
        // A borrowed pointer; objects owns the body, and shapes must keep its shape alive because
        // Bullet stores only a pointer to it.
        bodies.push_back(body.get());
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(body));
    }
}

RawLevel::~RawLevel() {
    // Members die in reverse order, so objects would be freed before the world, whose destructor
    // still visits whatever is registered. Taking them out first prevents that.
    for (auto& o : objects)
        world.removeCollisionObject(o.get());
}

}  // namespace bench
