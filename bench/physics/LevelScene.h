#pragma once
// The benchmark level: 30 rooms of static boxes (floor and four walls with door gaps), 200 capsules
// and 50 trigger spheres, built once through the engine and once as a raw Bullet world.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace bench {

struct BoxSpec {
    engine::Vector3 center, size;
};

struct Level {
    std::vector<BoxSpec> statics;
    std::vector<engine::Vector3> capsules;
    std::vector<engine::Vector3> triggers;
    std::vector<engine::Vector3> probes;      // query origins
    std::vector<engine::Vector3> directions;  // query directions
};

const Level& TheLevel();

// The velocity pushed into capsule i at step s, the same for both worlds.
engine::Vector3 Push(std::size_t i, int step);

// The level in a fresh engine.
struct EngineLevel {
    EngineLevel();
    ~EngineLevel();
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Ptr<engine::Rigidbody>> bodies;
};

// The same level in plain Bullet.
struct RawLevel {
    RawLevel();
    ~RawLevel();
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> bodies;
};

}  // namespace bench
