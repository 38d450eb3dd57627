#pragma once
// Bullet side of the physics world. Only the physics library's own sources include this.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
class PhysicsWorld;
}  // namespace engine

namespace engine::physics_detail {

struct Body;
struct ColliderSlot;

// The physics library's reach into its components' private links.
struct Access {
    static ColliderSlot*& slot(Collider& c) { return c._slot; }
    static ColliderSlot* slot(const Collider& c) { return c._slot; }
    static Body*& body(Rigidbody& rb) { return rb._body; }
    static Body* body(const Rigidbody& rb) { return rb._body; }
    static Vector3& velocity(Rigidbody& rb) { return rb._velocity; }
    static Vector3& angularVelocity(Rigidbody& rb) { return rb._angularVelocity; }
};

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

// Places a body at once: no interpolation from its old pose, and awake to respond from the new one.
inline void Teleport(btRigidBody& rb, const btTransform& pose) {
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
    rb.activate(true);
}

// A registered collider and the shape built for it.
struct ColliderSlot {
    Collider* collider = nullptr;
    ObjectHandle handle;
    // Fixed for the collider's life; kept here so the contact pass stays in this memory.
    ObjectHandle gameObject, transform;
    int instanceId = 0;
    std::unique_ptr<btCollisionShape> shape;  // none when the collider's values are unusable
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    Body* body = nullptr;
    int child = 0;
    bool trigger = false;
    int layer = 0;
};

// One Bullet collision object: a rigid body with its colliders, or one static or trigger collider.
struct Body {
    enum class Kind { Rigid, Static, Trigger };
    Kind kind = Kind::Static;
    Rigidbody* rigidbody = nullptr;  // Rigid: its component; Trigger: the body it rides on, if any
    ObjectHandle rigidbodyHandle, rigidbodyObject;
    Transform* transform = nullptr;       // the transform that places it
    std::vector<ColliderSlot*> children;  // every collider it holds
    std::vector<ColliderSlot*> indexed;   // those with a shape, by compound child index
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCompoundShape> compound;
    bool direct = false;  // a lone collider's shape used without a compound
    bool primitives = true;  // every shape can be tested by overlap alone (no mesh), as last built
    bool restless = false;  // sleeping geometry woken for this step because game code moved it
    bool inWorld = false;
    bool kinematic = false;
    int stillSteps = 0;  // kinematic: steps in a row it was left where it was (up to 2)
    int layer = 0;
    // The transform's world pose as the last sync or write-back left it: any other value means game
    // code (or a moving parent) placed the object since.
    Vector3 worldPos{0, 0, 0};
    Quaternion worldRot{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    btVector3 preStepVelocity{0, 0, 0};
    // The object's pose as the last step's collision pass saw it, and the step it last changed at:
    // a trigger pair of two still objects overlaps as it did.
    btTransform sensedPose = btTransform::getIdentity();
    std::uint64_t movedStep = 0;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition{0, 0, 0};
    Quaternion moveRotation{1, 0, 0, 0};

    btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
    bool dynamic() const { return kind == Kind::Rigid && !kinematic; }
    bool hasRigidbody() const { return rigidbody != nullptr; }
};

// A touching pair of colliders, `a` the one with the lower instance id.
struct ContactPair {
    std::uint64_t key = 0;
    ObjectHandle a, b;              // colliders
    ObjectHandle goA, goB;          // their objects
    ObjectHandle bodyGoA, bodyGoB;  // their bodies' objects when those differ, else null
    ObjectHandle rbA, rbB;          // their bodies
    ObjectHandle trA, trB;          // their transforms
    bool trigger = false;
    bool entered = false;  // an enter went out, so an exit is owed
    int contactCount = 0;
    // Where the pair's points are in its list's point table; a trigger pair has none (its hooks
    // get no points), so it stays small to sort, merge and copy.
    std::uint32_t pointsAt = kNoPoints;
    Vector3 impulse{0, 0, 0};  // on a, summed over the points
    Vector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};

    static constexpr std::uint32_t kNoPoints = UINT32_MAX;
};

// The points of a collision pair, kept apart from the pair.
struct ContactPoints {
    std::array<Vector3, Collision::kMaxContacts> points{};
    std::array<Vector3, Collision::kMaxContacts> normals{};  // towards a
    std::array<float, Collision::kMaxContacts> separations{};
};

enum class ContactEvent { Enter, Stay, Exit };

// A contact event to send. Enters and stays name their pair in the current list by key (at `index`
// unless a collider left since); an exit's pair is gone from that list and kept in the exit list.
struct PendingContact {
    ContactEvent kind = ContactEvent::Stay;
    std::uint64_t key = 0;
    std::uint32_t index = 0;
};

// Two colliders found touching without a manifold: a trigger pair tested by overlap alone.
struct Touch {
    ColliderSlot* a = nullptr;
    ColliderSlot* b = nullptr;
};

class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const PhysicsSettings& settings, std::vector<Touch>& touches);
    const PhysicsSettings& settings;
    std::vector<Touch>& touches;  // this step's, filled by the near callback
    btManifoldArray manifolds;    // scratch of the near callback
    std::uint64_t step = 0;       // steps simulated, counted from 1
};

// Pairs of layers that do not collide are never made, so the pair cache holds only pairs that can
// touch; a body whose layer changes, or a change of the layer matrix, has its pairs made afresh.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsSettings& s) : settings(s) {}
    const PhysicsSettings& settings;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// The broadphase group tags what an object is, so queries can pass over triggers without reaching
// into the object. Pairs are filtered by PairFilter, never by these groups.
inline int ProxyGroup(const Body& b) {
    if (b.kind == Body::Kind::Trigger) return btBroadphaseProxy::SensorTrigger;
    if (b.kind == Body::Kind::Static) return btBroadphaseProxy::StaticFilter;
    return btBroadphaseProxy::DefaultFilter;
}
inline bool IsTriggerProxy(const btBroadphaseProxy* p) {
    return (p->m_collisionFilterGroup & btBroadphaseProxy::SensorTrigger) != 0;
}

// Whether two objects may touch at all, before layers: at least one body, no self contacts.
bool PairAllowed(const Body& a, const Body& b);
// The collider of a Bullet object at a compound child index.
ColliderSlot* SlotAt(const btCollisionObject* object, int childIndex);

struct Impl {
    explicit Impl(const PhysicsSettings& settings);
    ~Impl();

    btDefaultCollisionConfiguration config;
    std::vector<Touch> touches;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;
    // The layer matrix the pair cache was filtered with.
    std::array<std::uint32_t, PhysicsSettings::kLayerCount> filteredLayers{};
    btEmptyShape emptyShape;
    btSphereShape querySphere{1};
    btCollisionObject queryObject;

    std::vector<std::unique_ptr<ColliderSlot>> slots;
    std::vector<std::unique_ptr<Body>> bodies;

    // Contacts: those of the last step (sorted by key), this step's as they are found, events to send.
    // Each list has its point table, traded along with it.
    std::vector<ContactPair> current, found;
    std::vector<ContactPoints> currentPoints, foundPoints;
    std::vector<ContactPair> merged;                       // scratch: found, sorted and merged
    std::vector<ContactPoints> mergedPoints;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;  // scratch: found's keys and places
    std::vector<PendingContact> events;
    std::vector<ContactPair> exits;  // the pairs of this pass's exit events
    std::vector<ContactPoints> exitPoints;
    std::vector<std::vector<ObjectHandle>> receiverBuffers;
    std::vector<ObjectHandle> unusable;  // colliders whose values gave no shape, to report
    std::vector<ColliderSlot*> rescaled;  // triggers whose transform's scale changed, this step
    std::vector<Collider*> movedRescaled;  // scratch of SyncTransforms: moved colliders with a new scale
    std::vector<ColliderSlot*> moving;     // scratch of a body's colliders changing hands
    // Bodies and slots given up, reset but keeping their lists' room: a pooled object switched off
    // and on again takes them back instead of allocating.
    std::vector<std::unique_ptr<Body>> spareBodies;
    std::vector<std::unique_ptr<ColliderSlot>> spareSlots;
    std::unique_ptr<Body> NewBody();
    void Recycle(std::unique_ptr<Body> body);
    std::unique_ptr<ColliderSlot> NewSlot();
    void Recycle(std::unique_ptr<ColliderSlot> slot);
    int deliverDepth = 0;
    bool dispatching = false;
};

}  // namespace engine::physics_detail
