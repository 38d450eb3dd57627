#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Impl.h"
#include "engine/physics/detail/ShapeOverlap.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {

using namespace physics_detail;

namespace {

// A collision counts from this separation on (Bullet keeps points a little apart); a trigger
// only on real overlap.
constexpr float kCollisionTouch = 1e30f;  // every point Bullet keeps (within its breaking threshold)
constexpr float kTriggerTouch = 0.0f;

Body* BodyOf(const btCollisionObject* o) {
    return o ? static_cast<Body*>(o->getUserPointer()) : nullptr;
}

bool Finite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

bool FinitePose(const Vector3& p, const Quaternion& q) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(q.w) &&
           std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// A body at rest where it last stood, and its transform back there.
void PutBack(Body& b) {
    btRigidBody* rb = b.rigid();
    const btTransform back = FinitePose(b.worldPos, b.worldRot)
                                 ? btTransform(ToBt(b.worldRot), ToBt(b.worldPos))
                                 : btTransform::getIdentity();
    rb->setWorldTransform(back);
    rb->setInterpolationWorldTransform(back);
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    b.transform->SetPosition(FromBt(back.getOrigin()));
    b.transform->SetRotation(FromBt(back.getRotation()));
    b.worldPos = b.transform->position();
    b.worldRot = b.transform->rotation();
}

// The transform of a lone collider's object in the world, its centre included.
btTransform ColliderPose(const Collider& c, const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    const Vector3 origin = pos + rot * ScaledCenter(c, scale);
    return btTransform(ToBt(rot), ToBt(origin));
}

Rigidbody* NearestBody(const Collider& c, const Rigidbody* excluding) {
    for (Transform* t = &c.transform(); t; t = t->parentRaw()) {
        for (const auto& comp : t->gameObject().components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            if (rb && rb != excluding && rb->isActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

float DampingFor(float drag, float dt) {
    // Bullet scales velocity by (1 - d)^dt; the game's drag scales it by 1 / (1 + drag dt) each step.
    if (drag <= 0 || dt <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

float FixedDt() {
    return Engine::Exists() ? Time::fixedDeltaTime() : 0.02f;
}

// The hook bit of one phase of a trigger or collision contact.
std::uint32_t HookBit(ContactEvent kind, bool trigger) {
    switch (kind) {
        case ContactEvent::Enter: return trigger ? kHookTriggerEnter : kHookCollisionEnter;
        case ContactEvent::Stay: return trigger ? kHookTriggerStay : kHookCollisionStay;
        case ContactEvent::Exit: return trigger ? kHookTriggerExit : kHookCollisionExit;
    }
    return 0;
}

// Whether a live, active object on one side of the pair has a hook for this phase of its contact.
bool SideListens(const World& w, const ContactPair& pair, bool sideA, ContactEvent kind) {
    const std::uint32_t bit = HookBit(kind, pair.trigger);
    for (const ObjectHandle target : {sideA ? pair.goA : pair.goB, sideA ? pair.bodyGoA : pair.bodyGoB}) {
        const auto* go = static_cast<const GameObject*>(w.Resolve(target));
        if (go && go->activeInHierarchy() && (go->hookMask() & bit)) return true;
    }
    return false;
}

// A pair of the current list into the exit list, its points along.
void PushExit(Impl& im, const ContactPair& p) {
    ContactPair& exit = im.exits.emplace_back(p);
    if (p.pointsAt == ContactPair::kNoPoints) return;
    exit.pointsAt = static_cast<std::uint32_t>(im.exitPoints.size());
    im.exitPoints.push_back(im.currentPoints[p.pointsAt]);
}

}  // namespace

// --- Bullet glue ------------------------------------------------------------------------------------

namespace physics_detail {

namespace {

void ClearManifolds(btBroadphasePair& pair, btManifoldArray& manifolds) {
    if (!pair.m_algorithm) return;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        manifolds[i]->clearManifold();
}

// Calls f(shape, world pose, slot) for each shape the object is made of.
template <class F>
void ForEachShape(const btCollisionObject& o, const Body& b, F&& f) {
    const btCollisionShape* shape = o.getCollisionShape();
    if (b.indexed.empty() || !shape) return;
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        f(*shape, o.getWorldTransform(), b.indexed[0]);
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    const int n = std::min(compound->getNumChildShapes(), static_cast<int>(b.indexed.size()));
    for (int i = 0; i < n; ++i)
        f(*compound->getChildShape(i), o.getWorldTransform() * compound->getChildTransform(i),
          b.indexed[static_cast<std::size_t>(i)]);
}

bool ShapesOverlapTestable(const btCollisionObject& o, const Body& b) {
    bool all = true;
    ForEachShape(o, b, [&](const btCollisionShape& s, const btTransform&, ColliderSlot*) {
        all = all && OverlapTestable(s);
    });
    return all;
}

// A trigger pair of primitive shapes: tested by overlap, no manifold kept. False leaves the pair to
// Bullet's narrowphase: a mesh on either side, or shapes that graze, so Bullet decides as it would.
bool Sense(const btCollisionObject& a, const Body& ba, const btCollisionObject& b, const Body& bb,
           std::vector<Touch>& touches) {
    if (!ba.primitives || !bb.primitives) return false;
    const std::size_t before = touches.size();
    bool grazing = false;
    ForEachShape(a, ba, [&](const btCollisionShape& sa, const btTransform& ta, ColliderSlot* slotA) {
        ForEachShape(b, bb, [&](const btCollisionShape& sb, const btTransform& tb, ColliderSlot* slotB) {
            if (grazing || slotA == slotB) return;
            const Meeting m = ShapesOverlap(sa, ta, sb, tb);
            grazing = m == Meeting::Grazing;
            if (m == Meeting::Overlapping) touches.push_back({slotA, slotB});
        });
    });
    if (grazing) touches.resize(before);
    return !grazing;
}

// What a trigger pair of two single primitive shapes found when it was last tested, kept in the pair
// itself: the step, and whether they overlapped. Bullet leaves this word of a pair to its user.
constexpr std::uintptr_t kSensedKnown = 2, kSensedOverlapping = 1;

bool SingleShape(const Body& b) {
    return b.indexed.size() == 1 && b.primitives;
}

// The pair's last test still holds when neither object moved since: its touch, if any, again.
bool SenseAgain(const btBroadphasePair& pair, const Body& ba, const Body& bb, const Dispatcher& d) {
    const auto word = reinterpret_cast<std::uintptr_t>(pair.m_internalInfo1);
    if (!(word & kSensedKnown) || !SingleShape(ba) || !SingleShape(bb)) return false;
    const std::uint64_t sensed = word >> 2;
    if (ba.movedStep > sensed || bb.movedStep > sensed) return false;
    if ((word & kSensedOverlapping) && ba.indexed[0] != bb.indexed[0])
        d.touches.push_back({ba.indexed[0], bb.indexed[0]});
    return true;
}

void RememberSense(btBroadphasePair& pair, const Body& ba, const Body& bb, const Dispatcher& d, bool overlapping) {
    pair.m_internalInfo1 =
        SingleShape(ba) && SingleShape(bb)
            ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(d.step << 2) | kSensedKnown |
                                      (overlapping ? kSensedOverlapping : 0))
            : nullptr;
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Body* ba = BodyOf(a);
    const Body* bb = BodyOf(b);
    auto& d = static_cast<Dispatcher&>(dispatcher);
    if (ba && bb && !d.settings.LayersCollide(ba->layer, bb->layer)) {
        // Layers that stopped colliding leave no stale contact behind.
        ClearManifolds(pair, d.manifolds);
        return;
    }
    if (ba && bb && (ba->kind == Body::Kind::Trigger || bb->kind == Body::Kind::Trigger)) {
        if (SenseAgain(pair, *ba, *bb, d)) {
            ClearManifolds(pair, d.manifolds);
            return;
        }
        const std::size_t before = d.touches.size();
        if (Sense(*a, *ba, *b, *bb, d.touches)) {
            RememberSense(pair, *ba, *bb, d, d.touches.size() > before);
            ClearManifolds(pair, d.manifolds);
            return;
        }
        pair.m_internalInfo1 = nullptr;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

Dispatcher::Dispatcher(btCollisionConfiguration* config, const PhysicsSettings& s, std::vector<Touch>& t)
    : btCollisionDispatcher(config), settings(s), touches(t) {
    setNearCallback(&NearCallback);
}

bool PairAllowed(const Body& a, const Body& b) {
    if (a.rigidbody && a.rigidbody == b.rigidbody) return false;  // a body never touches its own colliders
    const bool trigger = a.kind == Body::Kind::Trigger || b.kind == Body::Kind::Trigger;
    if (trigger) return a.hasRigidbody() || b.hasRigidbody();
    return a.dynamic() || b.dynamic();
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const Body* a = BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const Body* b = BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    return PairAllowed(*a, *b) && settings.LayersCollide(a->layer, b->layer);
}

ColliderSlot* SlotAt(const btCollisionObject* object, int childIndex) {
    Body* b = BodyOf(object);
    if (!b || b->indexed.empty()) return nullptr;
    if (b->kind != Body::Kind::Rigid || b->direct) return b->indexed[0];
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= b->indexed.size()) return nullptr;
    return b->indexed[static_cast<std::size_t>(childIndex)];
}

Impl::Impl(const PhysicsSettings& settings)
    : dispatcher(&config, settings, touches),
      world(&dispatcher, &broadphase, &solver, &config),
      filter(settings),
      filteredLayers(settings.collides) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(settings.gravity));
    queryObject.setCollisionShape(&querySphere);
    current.reserve(256);
    found.reserve(256);
    merged.reserve(256);
    order.reserve(256);
    touches.reserve(256);
    events.reserve(256);
    exits.reserve(256);
    currentPoints.reserve(256);
    foundPoints.reserve(256);
    mergedPoints.reserve(256);
    exitPoints.reserve(256);
}

namespace {
// Room for every coin of a full pool to come back without freeing what the next burst builds again.
constexpr std::size_t kMaxSpares = 512;
}

std::unique_ptr<Body> Impl::NewBody() {
    if (spareBodies.empty()) return std::make_unique<Body>();
    std::unique_ptr<Body> b = std::move(spareBodies.back());
    spareBodies.pop_back();
    return b;
}

void Impl::Recycle(std::unique_ptr<Body> body) {
    assert(!body->inWorld && "a body is recycled while still in the world");
    if (spareBodies.size() >= kMaxSpares) return;
    std::vector<ColliderSlot*> children = std::move(body->children);
    std::vector<ColliderSlot*> indexed = std::move(body->indexed);
    *body = Body{};  // frees its Bullet object and compound
    children.clear();
    indexed.clear();
    body->children = std::move(children);
    body->indexed = std::move(indexed);
    spareBodies.push_back(std::move(body));
}

std::unique_ptr<ColliderSlot> Impl::NewSlot() {
    if (spareSlots.empty()) return std::make_unique<ColliderSlot>();
    std::unique_ptr<ColliderSlot> s = std::move(spareSlots.back());
    spareSlots.pop_back();
    return s;
}

void Impl::Recycle(std::unique_ptr<ColliderSlot> slot) {
    if (spareSlots.size() >= kMaxSpares) return;
    std::vector<btScalar> vertices = std::move(slot->meshVertices);
    std::vector<int> indices = std::move(slot->meshIndices);
    *slot = ColliderSlot{};
    vertices.clear();
    indices.clear();
    slot->meshVertices = std::move(vertices);
    slot->meshIndices = std::move(indices);
    spareSlots.push_back(std::move(slot));
}

Impl::~Impl() {
    for (auto& b : bodies)
        if (b->inWorld) world.removeCollisionObject(b->object.get());
}

}  // namespace physics_detail

// --- the system -------------------------------------------------------------------------------------

namespace {

struct Ops {
    PhysicsWorld& pw;
    Impl& im;

    // Told at the next step, so a collider made in code and sized right after is not reported.
    void NoteUnusable(const ColliderSlot& s) {
        if (std::find(im.unusable.begin(), im.unusable.end(), s.handle) == im.unusable.end())
            im.unusable.push_back(s.handle);
    }

    void RemoveFromWorld(Body& b) {
        if (!b.inWorld) return;
        if (b.kind == Body::Kind::Rigid)
            im.world.removeRigidBody(b.rigid());
        else
            im.world.removeCollisionObject(b.object.get());
        b.inWorld = false;
    }

    void EraseBody(Body& b) {
        RemoveFromWorld(b);
        auto it =
            std::find_if(im.bodies.begin(), im.bodies.end(), [&](const auto& p) { return p.get() == &b; });
        if (it == im.bodies.end()) return;
        std::unique_ptr<Body> gone = std::move(*it);
        im.bodies.erase(it);
        im.Recycle(std::move(gone));
    }

    // A static or trigger collider on its own Bullet object.
    void MakeLoneBody(ColliderSlot& slot, Rigidbody* rider) {
        Collider& c = *slot.collider;
        auto body = im.NewBody();
        Body& b = *body;
        b.kind = slot.trigger ? Body::Kind::Trigger : Body::Kind::Static;
        b.rigidbody = slot.trigger ? rider : nullptr;
        if (b.rigidbody) {
            b.rigidbodyHandle = b.rigidbody->handle();
            b.rigidbodyObject = b.rigidbody->gameObject().handle();
        }
        b.transform = &c.transform();
        b.children.push_back(&slot);
        b.layer = c.gameObject().layer();
        b.worldPos = b.transform->position();
        b.worldRot = b.transform->rotation();
        b.scale = b.transform->lossyScale();
        if (!BuildShape(slot, b.scale)) NoteUnusable(slot);
        b.object = std::make_unique<btCollisionObject>();
        b.object->setUserPointer(&b);
        slot.body = &b;
        slot.child = 0;
        im.bodies.push_back(std::move(body));
        if (!slot.shape) return;
        b.indexed.push_back(&slot);
        b.object->setCollisionShape(slot.shape.get());
        b.primitives = ShapesOverlapTestable(*b.object, b);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (b.kind == Body::Kind::Trigger) {
            flags =
                btCollisionObject::CF_NO_CONTACT_RESPONSE |
                (b.rigidbody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
        }
        // Level geometry and triggers sleep: the step neither recomputes their bounds nor tests them
        // against sleeping bodies. Moved by game code or the body they ride, they wake for that step.
        b.object->setActivationState(ISLAND_SLEEPING);
        b.object->setCollisionFlags(flags);
        b.object->setFriction(0.6f);
        b.object->setWorldTransform(ColliderPose(c, b.worldPos, b.worldRot, b.scale));
        im.world.addCollisionObject(b.object.get(), ProxyGroup(b), btBroadphaseProxy::AllFilter);
        b.inWorld = true;
    }

    void ApplyRigidSettings(Body& b) {
        const Rigidbody& c = *b.rigidbody;
        btRigidBody* rb = b.rigid();
        b.kinematic = c.isKinematic();
        const float mass = std::max(c.mass(), 1e-7f);
        btVector3 inertia(0, 0, 0);
        btCollisionShape* shape = rb->getCollisionShape();
        if (!b.kinematic) {
            if (shape && shape != &im.emptyShape)
                shape->calculateLocalInertia(mass, inertia);
            else
                inertia = btVector3(mass, mass, mass) * 0.4f;
        }
        rb->setMassProps(b.kinematic ? 0.0f : mass, inertia);
        rb->updateInertiaTensor();
        int flags = rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
        if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rb->setCollisionFlags(flags);
        b.stillSteps = 0;
        if (b.kinematic)
            rb->forceActivationState(DISABLE_DEACTIVATION);
        else if (rb->getActivationState() == DISABLE_DEACTIVATION)
            rb->forceActivationState(ACTIVE_TAG);
        rb->setFlags(c.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(c.useGravity() && !b.kinematic ? im.world.getGravity() : btVector3(0, 0, 0));
        const float dt = FixedDt();
        rb->setDamping(DampingFor(c.drag(), dt), DampingFor(c.angularDrag(), dt));
        const int k = c.constraints();
        rb->setLinearFactor(btVector3(k & kFreezePositionX ? 0.0f : 1.0f, k & kFreezePositionY ? 0.0f : 1.0f,
                                      k & kFreezePositionZ ? 0.0f : 1.0f));
        rb->setAngularFactor(btVector3(k & kFreezeRotationX ? 0.0f : 1.0f, k & kFreezeRotationY ? 0.0f : 1.0f,
                                       k & kFreezeRotationZ ? 0.0f : 1.0f));
        const float sleep = std::sqrt(2.0f * std::max(0.0f, c.sleepThreshold()));
        rb->setSleepingThresholds(sleep, sleep);
    }

    // Builds the body's shape from its colliders and puts it back in the world, keeping its motion.
    void RebuildRigid(Body& b) {
        btRigidBody* rb = b.rigid();
        const btVector3 v = rb->getLinearVelocity(), w = rb->getAngularVelocity();
        RemoveFromWorld(b);
        Transform& t = *b.transform;
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        b.indexed.clear();
        b.direct = false;
        for (ColliderSlot* s : b.children) {
            if (!BuildShape(*s, s->collider->transform().lossyScale())) NoteUnusable(*s);
            s->child = -1;
            if (s->shape) {
                s->child = static_cast<int>(b.indexed.size());
                b.indexed.push_back(s);
            }
        }
        rb->setCollisionShape(&im.emptyShape);
        b.compound.reset();
        if (b.indexed.size() == 1 && &b.indexed[0]->collider->transform() == &t &&
            b.indexed[0]->collider->shape().center == Vector3{0, 0, 0}) {
            b.direct = true;
            rb->setCollisionShape(b.indexed[0]->shape.get());
        } else if (!b.indexed.empty()) {
            b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.indexed.size()));
            const Quaternion inv = glm::inverse(q);
            for (ColliderSlot* s : b.indexed) {
                Transform& ct = s->collider->transform();
                const Quaternion cr = ct.rotation();
                const Vector3 origin = ct.position() + cr * ScaledCenter(*s->collider, ct.lossyScale());
                b.compound->addChildShape(btTransform(ToBt(inv * cr), ToBt(inv * (origin - p))),
                                          s->shape.get());
            }
            rb->setCollisionShape(b.compound.get());
        }
        b.primitives = ShapesOverlapTestable(*rb, b);
        ApplyRigidSettings(b);
        const btTransform pose(ToBt(q), ToBt(p));
        rb->setWorldTransform(pose);
        rb->setInterpolationWorldTransform(pose);
        b.worldPos = t.position();
        b.worldRot = t.rotation();
        b.layer = t.gameObject().layer();
        if (!b.kinematic) {
            rb->setLinearVelocity(v);
            rb->setAngularVelocity(w);
        }
        im.world.addRigidBody(rb, ProxyGroup(b), btBroadphaseProxy::AllFilter);
        b.inWorld = true;
        rb->activate(true);
    }

    void Attach(ColliderSlot& slot, const Rigidbody* excluding) {
        Collider& c = *slot.collider;
        slot.trigger = c.isTrigger();
        slot.layer = c.gameObject().layer();
        slot.gameObject = c.gameObject().handle();
        slot.transform = c.transform().handle();
        slot.instanceId = c.GetInstanceID();
        Rigidbody* rb = NearestBody(c, excluding);
        if (rb && !Access::body(*rb)) rb = nullptr;
        if (slot.trigger || !rb) {
            MakeLoneBody(slot, rb);
            return;
        }
        Body& b = *Access::body(*rb);
        slot.body = &b;
        b.children.push_back(&slot);
        RebuildRigid(b);
    }

    void Detach(ColliderSlot& slot) {
        Body* b = slot.body;
        if (!b) return;
        slot.body = nullptr;
        if (b->kind == Body::Kind::Rigid) {
            b->children.erase(std::remove(b->children.begin(), b->children.end(), &slot), b->children.end());
            RebuildRigid(*b);
        } else {
            EraseBody(*b);
        }
    }

    // Moves every registered collider under `root` to whichever body now owns it.
    void RehomeSubtree(Transform& root, const Rigidbody* excluding) {
        std::vector<ColliderSlot*>& moving = im.moving;
        moving.clear();
        for (auto& s : im.slots) {
            const bool under = s->collider->transform().IsChildOf(root) || &s->collider->transform() == &root;
            // A trigger moved out from under its body still rides it until told otherwise.
            const bool rides = excluding && s->body && s->body->kind == Body::Kind::Trigger &&
                               s->body->rigidbody == excluding;
            if (under || rides) moving.push_back(s.get());
        }
        for (ColliderSlot* s : moving) {
            Detach(*s);
            Attach(*s, excluding);
        }
    }
};

}  // namespace

namespace {
// Every query asks for the current world's physics; a type-keyed look-up each time costs more than
// the smallest queries themselves. Cleared when that physics goes.
struct LastFound {
    const World* world = nullptr;
    PhysicsWorld* physics = nullptr;
} g_lastFound;
}  // namespace

PhysicsWorld::PhysicsWorld() {
    if (Engine::Exists() && !Engine::Current().config().dataDir.empty())
        _settings.Load(Engine::Current().config().dataDir / "physics.json");
    _impl = std::make_unique<Impl>(_settings);
}

PhysicsWorld::~PhysicsWorld() {
    if (g_lastFound.physics == this) g_lastFound = {};
    // Components that outlive the system (world teardown order) must not reach freed state.
    for (auto& s : _impl->slots)
        Access::slot(*s->collider) = nullptr;
    for (auto& b : _impl->bodies)
        if (b->kind == Body::Kind::Rigid && b->rigidbody) Access::body(*b->rigidbody) = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    World* w = World::Current();
    assert(w && "physics needs a running world");
    if (w == g_lastFound.world && g_lastFound.physics) return *g_lastFound.physics;
    PhysicsWorld& pw = w->GetSystem<PhysicsWorld>();
    g_lastFound = {w, &pw};
    return pw;
}

PhysicsWorld* PhysicsWorld::Find() {
    World* w = World::Current();
    if (!w) return nullptr;
    if (w == g_lastFound.world && g_lastFound.physics) return g_lastFound.physics;
    PhysicsWorld* pw = w->FindSystem<PhysicsWorld>();
    if (pw) g_lastFound = {w, pw};
    return pw;
}

void PhysicsWorld::ApplySettings() {
    _impl->world.setGravity(ToBt(_settings.gravity));
    for (auto& b : _impl->bodies)
        if (b->kind == Body::Kind::Rigid && b->rigidbody) {
            Ops{*this, *_impl}.ApplyRigidSettings(*b);
            b->rigid()->activate(true);
        }
}

std::size_t PhysicsWorld::bodyCount() const {
    return _impl->bodies.size();
}
std::size_t PhysicsWorld::contactPairCount() const {
    return _impl->current.size();
}
std::size_t PhysicsWorld::spareCount() const {
    return _impl->spareBodies.size() + _impl->spareSlots.size();
}
std::size_t PhysicsWorld::pairCapacity() const {
    auto* pairs = const_cast<btDbvtBroadphase&>(_impl->broadphase).getOverlappingPairCache();
    return static_cast<std::size_t>(pairs->getOverlappingPairArray().capacity());
}

namespace {
// What the contact lists start with (Impl's constructor) and what is kept when they are released.
constexpr std::size_t kContactRoom = 256;

template <class T>
void ShrinkTo(std::vector<T>& list, std::size_t room) {
    if (list.capacity() <= room) return;
    std::vector<T> small;
    small.reserve(std::max(room, list.size()));
    small.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list.swap(small);
}
}  // namespace

void PhysicsWorld::ReleaseIdleCapacity() {
    Impl& im = *_impl;
    assert(!im.dispatching && im.deliverDepth == 0 && "physics room released while contacts are delivered");
    // Bullet's pair arrays never shrink: after one fight with thousands of overlapping coins they keep
    // that room for the rest of the process. With no pair left a fresh cache is the same as the old one.
    btOverlappingPairCache* pairs = im.broadphase.getOverlappingPairCache();
    if (pairs->getNumOverlappingPairs() == 0 &&
        static_cast<std::size_t>(pairs->getOverlappingPairArray().capacity()) > kContactRoom) {
        btOverlapFilterCallback* filter = pairs->getOverlapFilterCallback();
        // The broadphase made its own cache this way and frees it this way when it goes.
        assert(im.broadphase.m_releasepaircache);
        pairs->~btOverlappingPairCache();
        btAlignedFree(pairs);
        auto* fresh = new (btAlignedAlloc(sizeof(btHashedOverlappingPairCache), 16)) btHashedOverlappingPairCache();
        fresh->setOverlapFilterCallback(filter);
        im.broadphase.m_paircache = fresh;
    }
    ShrinkTo(im.current, kContactRoom);
    ShrinkTo(im.found, kContactRoom);
    // Found and merged trade buffers every step: one left at a fight's size holds it for good.
    ShrinkTo(im.merged, kContactRoom);
    ShrinkTo(im.order, kContactRoom);
    ShrinkTo(im.touches, kContactRoom);
    ShrinkTo(im.events, kContactRoom);
    ShrinkTo(im.exits, kContactRoom);
    ShrinkTo(im.currentPoints, kContactRoom);
    ShrinkTo(im.foundPoints, kContactRoom);
    ShrinkTo(im.mergedPoints, kContactRoom);
    ShrinkTo(im.exitPoints, kContactRoom);
    // Spares serve a fight's bursts; kept from one scene to the next they are small blocks made
    // mid-fight that hold the pages around them for the rest of the run.
    im.spareBodies.clear();
    im.spareBodies.shrink_to_fit();
    im.spareSlots.clear();
    im.spareSlots.shrink_to_fit();
}

// --- registration -----------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    if (Access::slot(c)) return;
    auto slot = _impl->NewSlot();
    slot->collider = &c;
    slot->handle = c.handle();
    Access::slot(c) = slot.get();
    ColliderSlot& s = *slot;
    _impl->slots.push_back(std::move(slot));
    Ops{*this, *_impl}.Attach(s, nullptr);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    ColliderSlot* s = Access::slot(c);
    if (!s) return;
    Impl& im = *_impl;
    // Its contacts end now, while the collider can still be reached.
    const ObjectHandle h = c.handle();
    World* w = World::Current();
    const bool notify = w && !w->insideTeardown();
    for (std::size_t i = 0; i < im.current.size();) {
        ContactPair& p = im.current[i];
        if (p.a == h || p.b == h) {
            if (notify && p.entered) {
                im.events.push_back({ContactEvent::Exit, p.key, static_cast<std::uint32_t>(im.exits.size())});
                PushExit(im, p);
            }
            im.current.erase(im.current.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    Ops{*this, im}.Detach(*s);
    Access::slot(c) = nullptr;
    auto it = std::find_if(im.slots.begin(), im.slots.end(), [&](const auto& p) { return p.get() == s; });
    if (it != im.slots.end()) {
        std::unique_ptr<ColliderSlot> gone = std::move(*it);
        im.slots.erase(it);
        im.Recycle(std::move(gone));
    }
    if (notify) DispatchEvents();
}

void PhysicsWorld::RefreshCollider(Collider& c) {
    ColliderSlot* s = Access::slot(c);
    if (!s) return;
    Ops ops{*this, *_impl};
    ops.Detach(*s);
    ops.Attach(*s, nullptr);
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (Access::body(rb)) return;
    auto body = _impl->NewBody();
    Body& b = *body;
    b.kind = Body::Kind::Rigid;
    b.rigidbody = &rb;
    b.rigidbodyHandle = rb.handle();
    b.rigidbodyObject = rb.gameObject().handle();
    b.transform = &rb.transform();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &_impl->emptyShape);
    info.m_friction = 0.6f;
    b.object = std::make_unique<btRigidBody>(info);
    b.object->setUserPointer(&b);
    b.rigid()->setLinearVelocity(ToBt(Access::velocity(rb)));
    b.rigid()->setAngularVelocity(ToBt(Access::angularVelocity(rb)));
    Access::body(rb) = &b;
    _impl->bodies.push_back(std::move(body));
    Ops ops{*this, *_impl};
    ops.RebuildRigid(b);
    ops.RehomeSubtree(rb.transform(), nullptr);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    Body* b = Access::body(rb);
    if (!b) return;
    Access::velocity(rb) = FromBt(b->rigid()->getLinearVelocity());
    Access::angularVelocity(rb) = FromBt(b->rigid()->getAngularVelocity());
    Ops ops{*this, *_impl};
    for (ColliderSlot* s : b->children)
        s->body = nullptr;
    b->children.clear();
    Access::body(rb) = nullptr;
    ops.EraseBody(*b);
    // Its colliders become static or join a body further up.
    ops.RehomeSubtree(rb.transform(), &rb);
}

void PhysicsWorld::RefreshBody(Rigidbody& rb) {
    Body* b = Access::body(rb);
    if (!b) return;
    const bool kinematicChanged = b->kinematic != rb.isKinematic();
    Ops ops{*this, *_impl};
    if (kinematicChanged) {
        // Pairs depend on it: back into the world so the broadphase filters afresh.
        ops.RebuildRigid(*b);
        for (auto& other : _impl->bodies) {
            if (other->kind == Body::Kind::Trigger && other->rigidbody == &rb && other->inWorld) {
                _impl->world.removeCollisionObject(other->object.get());
                _impl->world.addCollisionObject(other->object.get(), ProxyGroup(*other),
                                                btBroadphaseProxy::AllFilter);
            }
        }
    } else {
        ops.ApplyRigidSettings(*b);
        b->rigid()->activate(true);
    }
}

// --- the step ---------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep() {
    Simulate(Time::fixedDeltaTime());
}

namespace {

// A trigger scaled to nothing on an axis is switched off on purpose (a volume that grows from
// nothing): it touches nothing, and that is no fault of its values.
bool Collapsed(const Collider& c) {
    if (!c.isTrigger()) return false;
    const Vector3 s = c.transform().lossyScale();
    return s.x == 0 || s.y == 0 || s.z == 0;
}

}  // namespace

void PhysicsWorld::ReportUnusable() {
    Impl& im = *_impl;
    World* w = World::Current();
    for (ObjectHandle h : im.unusable) {
        const auto* c = w ? static_cast<const Collider*>(w->Resolve(h)) : nullptr;
        const ColliderSlot* s = c ? Access::slot(*c) : nullptr;
        if (s && !s->shape && !Collapsed(*c)) WarnUnusable(*c);
    }
    im.unusable.clear();
}

void PhysicsWorld::RescaleTriggers() {
    Impl& im = *_impl;
    im.rescaled.clear();
    for (auto& bp : im.bodies) {
        Body& b = *bp;
        if (b.kind != Body::Kind::Trigger) continue;
        if (b.transform->lossyScale() != b.scale) im.rescaled.push_back(b.children[0]);
    }
    // Rebuilt in place of the old shape: its contacts go on as stays, not new entries.
    Ops ops{*this, im};
    for (ColliderSlot* s : im.rescaled) {
        ops.Detach(*s);
        ops.Attach(*s, nullptr);
    }
}

void PhysicsWorld::Simulate(float dt) {
    if (dt <= 0) return;
    Impl& im = *_impl;
    RescaleTriggers();
    if (!im.unusable.empty()) ReportUnusable();
    SyncTransforms();
    NoteMoved();
    im.touches.clear();
    im.world.stepSimulation(dt, 0, dt);
    WriteBack();
    CollectContacts();
    DispatchEvents();
}

void PhysicsWorld::NoteMoved() {
    Impl& im = *_impl;
    const std::uint64_t step = ++im.dispatcher.step;
    for (auto& bp : im.bodies) {
        Body& b = *bp;
        if (!b.inWorld) continue;
        // Bit for bit: a pose that changed only in the sign of a zero still counts as a move.
        const btTransform& pose = b.object->getWorldTransform();
        if (b.movedStep == 0 || std::memcmp(&pose, &b.sensedPose, sizeof pose) != 0) {
            b.sensedPose = pose;
            b.movedStep = step;
        }
    }
}

void PhysicsWorld::SyncTransforms() {
    Impl& im = *_impl;
    // The layer matrix changed: every pair is filtered again.
    const bool refilterAll = im.filteredLayers != _settings.collides;
    im.filteredLayers = _settings.collides;
    // Lone colliders whose object was scaled since their shape was built; rebuilt after the pass,
    // which must not change the body list it walks.
    std::vector<Collider*>& rescaled = im.movedRescaled;
    rescaled.clear();
    for (auto& bp : im.bodies) {
        Body& b = *bp;
        if (!b.inWorld) continue;
        Transform& t = *b.transform;
        const int layer = t.gameObject().layer();
        if (layer != b.layer || refilterAll) {
            b.layer = layer;
            im.world.refreshBroadphaseProxy(b.object.get());
        }
        const Vector3 wp = t.position();
        const Quaternion wq = t.rotation();
        if (b.kind == Body::Kind::Rigid) {
            btRigidBody* rb = b.rigid();
            const bool placed =
                b.hasMovePosition || b.hasMoveRotation || wp != b.worldPos || wq != b.worldRot;
            if (b.kinematic || placed) {
                const Vector3 p = b.hasMovePosition ? b.movePosition : wp;
                const Quaternion q = b.hasMoveRotation ? b.moveRotation : wq;
                if (!FinitePose(p, q)) {
                    // Game code wrote a broken pose: the body keeps its last good one.
                    Debug::LogWarning(
                        "Rigidbody on '{}' was placed at a position or rotation that is not finite; "
                        "it stays where it was",
                        t.gameObject().name());
                    b.hasMovePosition = b.hasMoveRotation = false;
                    PutBack(b);
                } else if (b.kinematic) {
                    // A kinematic body left where it is for two steps (its velocity is then zero,
                    // and stays so) sleeps: the step neither bounds it nor measures its motion.
                    b.stillSteps = placed ? 0 : std::min(b.stillSteps + 1, 2);
                    if (b.stillSteps >= 2) {
                        if (rb->getActivationState() != ISLAND_SLEEPING) rb->forceActivationState(ISLAND_SLEEPING);
                    } else {
                        if (rb->getActivationState() != DISABLE_DEACTIVATION)
                            rb->forceActivationState(DISABLE_DEACTIVATION);
                        // Moved through the step, so contacts see it travel; the transform follows after.
                        rb->setWorldTransform(btTransform(ToBt(q), ToBt(p)));
                    }
                } else {
                    // Placed by game code, or carried by a moving parent, since the last step.
                    Teleport(*rb, btTransform(ToBt(q), ToBt(p)));
                    if (b.hasMovePosition) t.SetPosition(p);
                    if (b.hasMoveRotation) t.SetRotation(q);
                    b.hasMovePosition = b.hasMoveRotation = false;
                    b.worldPos = t.position();
                    b.worldRot = t.rotation();
                }
            }
            b.preStepVelocity = rb->getLinearVelocity();
        } else {
            if (wp != b.worldPos || wq != b.worldRot) {
                if (FinitePose(wp, wq)) {
                    // Checked only for a moved object, so still level geometry costs nothing here.
                    const Vector3 scale = t.lossyScale();
                    if (scale != b.scale && scale.x != 0 && scale.y != 0 && scale.z != 0 &&
                        std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z))
                        rescaled.push_back(b.children[0]->collider);
                    b.object->setWorldTransform(ColliderPose(*b.children[0]->collider, wp, wq, b.scale));
                    // The step updates the bounds of awake objects.
                    if (!b.object->isActive()) {
                        b.object->setActivationState(ACTIVE_TAG);
                        b.restless = true;
                    }
                    b.worldPos = wp;
                    b.worldRot = wq;
                } else {
                    Debug::LogWarning(
                        "Collider on '{}' was placed at a position or rotation that is not finite; "
                        "it stays where it was",
                        t.gameObject().name());
                    t.SetPosition(b.worldPos);
                    t.SetRotation(b.worldRot);
                }
            }
            const Body* rider = b.rigidbody ? Access::body(*b.rigidbody) : nullptr;
            b.preStepVelocity = rider ? rider->rigid()->getLinearVelocity() : btVector3(0, 0, 0);
        }
    }
    for (Collider* c : rescaled)
        RefreshCollider(*c);
}

void PhysicsWorld::WriteBack() {
    Impl& im = *_impl;
    bool nested = false;
    for (auto& bp : im.bodies) {
        Body& b = *bp;
        if (b.restless) {
            b.object->setActivationState(ISLAND_SLEEPING);
            b.restless = false;
        }
        if (!b.inWorld || b.kind != Body::Kind::Rigid) continue;
        Transform& t = *b.transform;
        btRigidBody* rb = b.rigid();
        if (b.kinematic) {
            if (b.hasMovePosition) t.SetPosition(b.movePosition);
            if (b.hasMoveRotation) t.SetRotation(b.moveRotation);
            b.hasMovePosition = b.hasMoveRotation = false;
            b.worldPos = t.position();
            b.worldRot = t.rotation();
            continue;
        }
        if (!rb->isActive()) continue;
        const btTransform& pose = rb->getWorldTransform();
        if (!Finite(pose.getOrigin()) || !Finite(rb->getLinearVelocity())) {
            Debug::LogWarning("Rigidbody on '{}' left the simulation's range; it is put back at rest",
                              t.gameObject().name());
            PutBack(b);
            continue;
        }
        const float maxW = b.rigidbody->maxAngularVelocity();
        const btVector3 w = rb->getAngularVelocity();
        if (maxW >= 0 && w.length2() > maxW * maxW) rb->setAngularVelocity(w * (maxW / w.length()));
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(glm::normalize(FromBt(pose.getRotation())));
        b.worldPos = t.position();
        b.worldRot = t.rotation();
        nested = nested || t.parentRaw();
    }
    if (!nested) return;
    // A body under another body may have been written before its parent moved, which carried it off
    // its simulated pose: put every parented body where the simulation left it, parents now settled.
    for (auto& bp : im.bodies) {
        Body& b = *bp;
        if (!b.inWorld || b.kind != Body::Kind::Rigid || b.kinematic || !b.transform->parentRaw()) continue;
        btRigidBody* rb = b.rigid();
        if (!rb->isActive()) continue;
        Transform& t = *b.transform;
        const btTransform& pose = rb->getWorldTransform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(glm::normalize(FromBt(pose.getRotation())));
        b.worldPos = t.position();
        b.worldRot = t.rotation();
    }
}

// --- contacts ---------------------------------------------------------------------------------------

namespace {

// The body's object when it is not the collider's own, so contacts reach both.
ObjectHandle BodyObjectOf(const Body& b, const ColliderSlot& s) {
    return b.rigidbodyObject == s.gameObject ? ObjectHandle{} : b.rigidbodyObject;
}

Vector3 VelocityOf(const Body& b) {
    return FromBt(b.preStepVelocity);
}

// Fills in who touches whom; `sa` has the lower instance id.
void Identify(ContactPair& pair, const ColliderSlot& sa, const ColliderSlot& sb, bool trigger) {
    pair.key = (std::uint64_t(sa.instanceId) << 32) | std::uint32_t(sb.instanceId);
    pair.a = sa.handle;
    pair.b = sb.handle;
    pair.goA = sa.gameObject;
    pair.goB = sb.gameObject;
    pair.bodyGoA = BodyObjectOf(*sa.body, sa);
    pair.bodyGoB = BodyObjectOf(*sb.body, sb);
    pair.rbA = sa.body->rigidbodyHandle;
    pair.rbB = sb.body->rigidbodyHandle;
    pair.trA = sa.transform;
    pair.trB = sb.transform;
    pair.trigger = trigger;
    pair.velocityA = VelocityOf(*sa.body);
    pair.velocityB = VelocityOf(*sb.body);
}

}  // namespace

void PhysicsWorld::CollectContacts() {
    Impl& im = *_impl;
    im.found.clear();
    im.foundPoints.clear();
    const int manifolds = im.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = im.dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btManifoldPoint& p0 = m->getContactPoint(0);
        ColliderSlot* s0 = SlotAt(m->getBody0(), p0.m_index0);
        ColliderSlot* s1 = SlotAt(m->getBody1(), p0.m_index1);
        if (!s0 || !s1 || s0 == s1) continue;
        const bool trigger = s0->trigger || s1->trigger;
        const int id0 = s0->instanceId, id1 = s1->instanceId;
        const bool swapped = id0 > id1;
        ColliderSlot* sa = swapped ? s1 : s0;
        ColliderSlot* sb = swapped ? s0 : s1;
        ContactPair pair;
        if (trigger) {
            // Only whether they touch matters.
            for (int k = 0; k < n && pair.contactCount < Collision::kMaxContacts; ++k)
                if (!(m->getContactPoint(k).getDistance() > kTriggerTouch)) ++pair.contactCount;
        } else {
            ContactPoints& to = im.foundPoints.emplace_back();
            for (int k = 0; k < n && pair.contactCount < Collision::kMaxContacts; ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                if (pt.getDistance() > kCollisionTouch) continue;
                const auto idx = static_cast<std::size_t>(pair.contactCount++);
                to.points[idx] = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                to.normals[idx] = FromBt(swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
                to.separations[idx] = pt.getDistance();
                pair.impulse += to.normals[idx] * pt.getAppliedImpulse();
            }
            if (pair.contactCount == 0) {
                im.foundPoints.pop_back();
                continue;
            }
            pair.pointsAt = static_cast<std::uint32_t>(im.foundPoints.size() - 1);
        }
        if (pair.contactCount == 0) continue;
        Identify(pair, *sa, *sb, trigger);
        im.found.push_back(pair);
    }
    // Trigger pairs tested by overlap: touching, with no points to tell.
    for (const Touch& t : im.touches) {
        const bool swapped = t.a->instanceId > t.b->instanceId;
        ContactPair& pair = im.found.emplace_back();
        pair.contactCount = 1;
        Identify(pair, swapped ? *t.b : *t.a, swapped ? *t.a : *t.b, true);
    }
    im.touches.clear();
    // Sorted by key through a list of keys and places: the pairs themselves are large to move. One
    // pair may come from several manifolds (compound children against a mesh): merged in found order.
    im.order.clear();
    for (std::size_t i = 0; i < im.found.size(); ++i)
        im.order.emplace_back(im.found[i].key, static_cast<std::uint32_t>(i));
    std::sort(im.order.begin(), im.order.end());
    im.merged.clear();
    im.mergedPoints.clear();
    for (const auto& [key, index] : im.order) {
        const ContactPair& from = im.found[index];
        const ContactPoints* fromPoints =
            from.pointsAt == ContactPair::kNoPoints ? nullptr : &im.foundPoints[from.pointsAt];
        if (im.merged.empty() || im.merged.back().key != key) {
            ContactPair& into = im.merged.emplace_back(from);
            if (fromPoints) {
                into.pointsAt = static_cast<std::uint32_t>(im.mergedPoints.size());
                im.mergedPoints.push_back(*fromPoints);
            }
            continue;
        }
        ContactPair& into = im.merged.back();
        // One key is one pair of colliders, so both have points or neither does.
        ContactPoints* intoPoints =
            into.pointsAt == ContactPair::kNoPoints ? nullptr : &im.mergedPoints[into.pointsAt];
        for (int k = 0; k < from.contactCount && into.contactCount < Collision::kMaxContacts; ++k) {
            const auto d = static_cast<std::size_t>(into.contactCount++);
            const auto s = static_cast<std::size_t>(k);
            if (!intoPoints || !fromPoints) continue;
            intoPoints->points[d] = fromPoints->points[s];
            intoPoints->normals[d] = fromPoints->normals[s];
            intoPoints->separations[d] = fromPoints->separations[s];
        }
        into.impulse += from.impulse;
    }
    im.found.swap(im.merged);
    im.foundPoints.swap(im.mergedPoints);

    // Old against new, both sorted: enters, stays and exits in key order. The new list becomes the
    // current one, so enters and stays point into it instead of copying their pairs.
    std::size_t i = 0, j = 0;
    const auto at = [](std::size_t k) { return static_cast<std::uint32_t>(k); };
    while (i < im.current.size() || j < im.found.size()) {
        if (j == im.found.size() || (i < im.current.size() && im.current[i].key < im.found[j].key)) {
            if (im.current[i].entered) {
                im.events.push_back({ContactEvent::Exit, im.current[i].key, at(im.exits.size())});
                PushExit(im, im.current[i]);
            }
            ++i;
        } else if (i == im.current.size() || im.found[j].key < im.current[i].key) {
            im.events.push_back({ContactEvent::Enter, im.found[j].key, at(j)});
            ++j;
        } else {
            ContactPair& now = im.found[j];
            now.entered = im.current[i].entered;
            im.events.push_back({now.entered ? ContactEvent::Stay : ContactEvent::Enter, now.key, at(j)});
            ++i;
            ++j;
        }
    }
    im.current.swap(im.found);
    im.currentPoints.swap(im.foundPoints);
}

void PhysicsWorld::DispatchEvents() {
    Impl& im = *_impl;
    if (im.dispatching) return;  // the running pass picks up what was added
    im.dispatching = true;
    World* w = World::Current();
    for (std::size_t i = 0; w && i < im.events.size(); ++i) {
        const PendingContact pending = im.events[i];
        const ContactEvent kind = pending.kind;
        // No callback has run since this lookup, so the pair can be read in place.
        const ContactPair* event = nullptr;
        const std::vector<ContactPoints>* points = &im.exitPoints;
        if (kind == ContactEvent::Exit) {
            event = &im.exits[pending.index];
        } else {
            points = &im.currentPoints;
            // A collider that left since the step took its pair out of the list and had its exit.
            ContactPair* found = nullptr;
            if (pending.index < im.current.size() && im.current[pending.index].key == pending.key) {
                found = &im.current[pending.index];
            } else {
                auto it = std::lower_bound(im.current.begin(), im.current.end(), pending.key,
                                           [](const ContactPair& p, std::uint64_t k) { return p.key < k; });
                if (it != im.current.end() && it->key == pending.key) found = &*it;
            }
            if (!found) continue;
            auto* ca = static_cast<Collider*>(w->Resolve(found->a));
            auto* cb = static_cast<Collider*>(w->Resolve(found->b));
            if (!ca || !cb || !Access::slot(*ca) || !Access::slot(*cb)) continue;
            if (kind == ContactEvent::Enter) found->entered = true;
            event = found;
        }
        // Most pairs have nobody listening on either side: no copy, no delivery.
        if (!SideListens(*w, *event, true, kind) && !SideListens(*w, *event, false, kind)) continue;
        // Copies: callbacks may change both lists.
        const ContactPair pair = *event;
        ContactPoints pairPoints;
        if (pair.pointsAt != ContactPair::kNoPoints) pairPoints = (*points)[pair.pointsAt];
        Deliver(kind, pair, pairPoints, true);
        Deliver(kind, pair, pairPoints, false);
    }
    im.events.clear();
    im.exits.clear();
    im.exitPoints.clear();
    im.dispatching = false;
}

void PhysicsWorld::Deliver(ContactEvent kind, const ContactPair& pair, const ContactPoints& points,
                           bool sideA) {
    const ObjectHandle self = sideA ? pair.a : pair.b;
    const ObjectHandle other = sideA ? pair.b : pair.a;
    const ObjectHandle targets[2] = {sideA ? pair.goA : pair.goB, sideA ? pair.bodyGoA : pair.bodyGoB};
    const std::uint32_t bit = HookBit(kind, pair.trigger);
    World* w = World::Current();
    // The other side's callbacks may have changed who listens here: ask again before building anything.
    if (!SideListens(*w, pair, sideA, kind)) return;
    Collision collision;
    if (!pair.trigger) {
        collision.collider = Ptr<Collider>::FromHandle(other);
        collision.rigidbody = Ptr<Rigidbody>::FromHandle(sideA ? pair.rbB : pair.rbA);
        collision.gameObject = Ptr<GameObject>::FromHandle(sideA ? pair.goB : pair.goA);
        collision.transform = Ptr<Transform>::FromHandle(sideA ? pair.trB : pair.trA);
        collision.relativeVelocity =
            sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        collision.impulse = sideA ? pair.impulse : -pair.impulse;
        collision.contactCount = pair.contactCount;
        for (std::size_t k = 0; k < static_cast<std::size_t>(pair.contactCount); ++k) {
            ContactPoint& cp = collision.contacts[k];
            cp.point = points.points[k];
            cp.normal = sideA ? points.normals[k] : -points.normals[k];
            cp.separation = points.separations[k];
            cp.thisCollider = Ptr<Collider>::FromHandle(self);
            cp.otherCollider = Ptr<Collider>::FromHandle(other);
        }
    }
    const Ptr<Collider> otherPtr = Ptr<Collider>::FromHandle(other);
    const char* phase = pair.trigger ? (kind == ContactEvent::Enter  ? "OnTriggerEnter"
                                        : kind == ContactEvent::Stay ? "OnTriggerStay"
                                                                     : "OnTriggerExit")
                                     : (kind == ContactEvent::Enter  ? "OnCollisionEnter"
                                        : kind == ContactEvent::Stay ? "OnCollisionStay"
                                                                     : "OnCollisionExit");
    Impl& im = *_impl;
    const auto depth = static_cast<std::size_t>(im.deliverDepth);
    if (im.receiverBuffers.size() <= depth) im.receiverBuffers.resize(depth + 1);
    for (ObjectHandle target : targets) {
        auto* go = static_cast<GameObject*>(w->Resolve(target));
        if (!go || !go->activeInHierarchy()) continue;
        std::vector<ObjectHandle>& receivers = im.receiverBuffers[depth];
        receivers.clear();
        for (const auto& c : go->components())
            if ((c->hookMask() & bit) && c->awoken()) receivers.push_back(c->handle());
        ++im.deliverDepth;
        for (std::size_t r = 0; r < im.receiverBuffers[depth].size(); ++r) {
            auto* b = static_cast<Behaviour*>(w->Resolve(im.receiverBuffers[depth][r]));
            if (!b) continue;
            CallHook(phase, *b, [&] {
                if (pair.trigger) {
                    if (kind == ContactEvent::Enter)
                        b->OnTriggerEnter(otherPtr);
                    else if (kind == ContactEvent::Stay)
                        b->OnTriggerStay(otherPtr);
                    else
                        b->OnTriggerExit(otherPtr);
                } else {
                    if (kind == ContactEvent::Enter)
                        b->OnCollisionEnter(collision);
                    else if (kind == ContactEvent::Stay)
                        b->OnCollisionStay(collision);
                    else
                        b->OnCollisionExit(collision);
                }
            });
        }
        --im.deliverDepth;
    }
}

}  // namespace engine
