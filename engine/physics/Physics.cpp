/*
 * Answers ray, sphere cast and overlap queries against the Bullet world, and gives access to the
 * global physics settings. A query checks its input, picks a callback and hands both to Bullet;
 * the callback filters objects in needsCollision, then single colliders in addSingleResult, by
 * layer mask and trigger rule. Hits come back as fractions of the cast and are turned into
 * distances and points by multiplying with the cast length. Queries look the physics world up with
 * Find and report nothing when there is none.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Impl.h"

namespace engine {

using namespace physics_detail;

namespace {

// The settings as the project's data gives them, also before the first collider made the world's physics.
const PhysicsSettings& ProjectSettings() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const PhysicsSettings defaults;
    return World::Current() ? PhysicsWorld::Get().settings() : defaults;
}

// Longest query Bullet is handed; farther than any level.
constexpr float kMaxQueryDistance = 1e5f;

// Rejects NaN as well as infinity in any component.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Collide and any other explicit choice override the project setting; only UseGlobal reads it.
bool HitsTriggers(QueryTriggerInteraction q, const PhysicsSettings& s) {
    return q == QueryTriggerInteraction::UseGlobal ? s.queriesHitTriggers
                                                   : q == QueryTriggerInteraction::Collide;
}

// Whether a collider counts for a query.
bool Accept(const ColliderSlot* s, int layerMask, bool triggers) {
    if (!s) return false;
    if (s->trigger && !triggers) return false;
    // Shifts the layer's bit down to bit 0: with mask 256, layer 8 gives 1 and layer 7 gives 2,
    // whose lowest bit is 0. The & 31 keeps the shift within the width of an int, and a mask of -1
    // accepts each layer.
    return (layerMask >> (s->collider->gameObject().layer() & 31)) & 1;
}

// Decided before the narrow phase, which costs far more than this walk: an object none of whose
// colliders the query would accept is not tested at all.
bool ObjectMayHit(const btBroadphaseProxy* proxy, bool triggers, int layerMask) {
    if (!triggers && IsTriggerProxy(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* body = object ? static_cast<const Body*>(object->getUserPointer()) : nullptr;
    // With no body to look through, the object cannot be ruled out here, so it goes on to the
    // narrow phase.
    if (!body) return true;
    // One acceptable collider is enough to test the whole object. Its other colliders may still be
    // hit, which is why the callbacks run Accept again on the collider actually struck.
    for (const ColliderSlot* s : body->indexed)
        if (Accept(s, layerMask, triggers)) return true;
    return false;
}

// Bullet passes no shape info for a plain convex shape; index 0 then stands for the only child.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : 0;
}

// Keeps the nearest accepted hit of a ray. The value returned to Bullet is the new far end of the
// search, so each kept hit shortens the ray.
struct ClosestRay final : btCollisionWorld::RayResultCallback {
    int mask;
    bool triggers;
    ColliderSlot* slot = nullptr;
    btVector3 normal{0, 0, 0};
    ClosestRay(int m, bool t) : mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayHit(proxy, triggers, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderSlot* s = SlotAt(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        // Returning the unchanged fraction lets the ray pass through a collider that does not
        // count. After a hit at 0.3, another at 0.5 is refused here too.
        if (!Accept(s, mask, triggers) || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        slot = s;
        // Bullet may report the normal in the object's own space; the rotation part of its
        // transform brings it to world space.
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Collects one hit per collider along the whole ray. m_closestHitFraction is never lowered, so a
// near hit does not hide the ones behind it; the order is whatever Bullet reports, and RaycastAll
// sorts afterwards.
struct AllRays final : btCollisionWorld::RayResultCallback {
    struct Hit {
        ColliderSlot* slot;
        float fraction;
        btVector3 normal;
    };
    int mask;
    bool triggers;
    std::vector<Hit> hits;
    AllRays(int m, bool t) : mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayHit(proxy, triggers, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderSlot* s = SlotAt(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!Accept(s, mask, triggers)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A mesh reports each triangle: keep the nearest per collider.
        for (Hit& h : hits) {
            if (h.slot == s) {
                // The normal is replaced together with the fraction, so both describe the same
                // triangle.
                if (r.m_hitFraction < h.fraction) h = {s, r.m_hitFraction, n};
                return m_closestHitFraction;
            }
        }
        hits.push_back({s, r.m_hitFraction, n});
        return m_closestHitFraction;
    }
};

// The sweep counterpart of ClosestRay: it keeps the nearest accepted hit and shortens the sweep to
// it, but also records the contact point, which cannot be worked out from the fraction alone.
struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    int mask;
    bool triggers;
    ColliderSlot* slot = nullptr;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    ClosestSweep(int m, bool t) : mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayHit(proxy, triggers, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderSlot* s = SlotAt(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        // A hit at the very start is a collider the sphere began inside: casts pass out of those.
        if (!(r.m_hitFraction > 0)) return m_closestHitFraction;
        if (!Accept(s, mask, triggers) || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        slot = s;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Taken as a world position as it stands, without the rotation the normal may need.
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

// Gathers the distinct colliders touching the query object. Results go to the growing vector when
// grow is set, otherwise into the fixed span, and count is the number stored in either case.
struct Overlaps final : btCollisionWorld::ContactResultCallback {
    int mask;
    bool triggers;
    const btCollisionObject* query;
    std::span<Ptr<Collider>> out;
    std::vector<Ptr<Collider>>* grow = nullptr;
    int count = 0;
    bool stopAtFirst = false;
    Overlaps(int m, bool t, const btCollisionObject* q) : mask(m), triggers(t), query(q) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Once something is found, a yes-or-no check needs no more objects tested.
        if (stopAtFirst && count > 0) return false;
        // The query object must not find itself.
        return proxy->m_clientObject != query && ObjectMayHit(proxy, triggers, mask);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may hand over the pair in either order, so the other side is found by comparing
        // with the query object.
        const bool firstIsQuery = w0->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
        // A wrapper for a child of a compound carries the child's index; when it is negative, the
        // index passed for that same side is used instead.
        const int index = other->m_index >= 0 ? other->m_index : (firstIsQuery ? index1 : index0);
        // A positive distance is a gap between the shapes, so the point is no overlap. Exactly
        // zero, just touching, counts.
        if (cp.getDistance() > 0) return 0;
        ColliderSlot* s = SlotAt(other->getCollisionObject(), index);
        if (!Accept(s, mask, triggers)) return 0;
        // A compound body reports a child once per contact point. Handles are compared as they
        // are: every collider found is alive, so there is nothing to resolve.
        const auto same = [&](const Ptr<Collider>& p) { return p.handle() == s->handle; };
        if (grow) {
            if (std::any_of(grow->begin(), grow->end(), same)) return 0;
            grow->push_back(Ptr<Collider>::FromHandle(s->handle));
            ++count;
        } else if (static_cast<std::size_t>(count) < out.size()) {
            // Only the first count entries are results of this query; what lies beyond is the
            // caller's old content and must not be compared. Once the span is full, further
            // colliders are dropped: three overlaps with room for two give a count of 2.
            const auto end = out.begin() + count;
            if (std::any_of(out.begin(), end, same)) return 0;
            out[static_cast<std::size_t>(count++)] = Ptr<Collider>::FromHandle(s->handle);
        }
        return 0;
    }
};

// A checked cast: dir has unit length and to lies length away from from, so a hit fraction times
// length is a distance in world units.
struct Query {
    PhysicsWorld* world = nullptr;
    btVector3 from, to;
    float length = 0;
    Vector3 dir{0, 0, 0};
};

// Validates a cast; false (with a warning for bad input) when nothing can be hit.
bool PrepareCast(const Vector3& origin, const Vector3& direction, float maxDistance, Query& q,
                 const char* what) {
    // The limit is on the squared length, so a direction shorter than about 0.000001 is refused
    // before normalize would divide by almost nothing.
    if (!Finite(origin) || !Finite(direction) || glm::dot(direction, direction) < 1e-12f) {
        Debug::LogWarning("Physics.{}: the direction is zero or not finite; nothing is hit", what);
        return false;
    }
    // Written as a negation so that NaN fails as well. A distance of zero or less is no error,
    // just an empty cast, hence no warning.
    if (!(maxDistance > 0)) return false;
    q.world = PhysicsWorld::Find();
    if (!q.world) return false;
    q.dir = glm::normalize(direction);
    // Also turns an infinite distance into a finite one, which keeps the end point finite:
    // infinity becomes 100000.
    q.length = std::min(maxDistance, kMaxQueryDistance);
    q.from = ToBt(origin);
    q.to = ToBt(origin + q.dir * q.length);
    return true;
}

// Stores the collider by handle and brings the normal to unit length, so the cast callbacks may
// pass it on as Bullet gave it.
RaycastHit MakeHit(const ColliderSlot& s, const Vector3& point, const btVector3& normal, float distance) {
    RaycastHit h;
    h.collider = Ptr<Collider>::FromHandle(s.handle);
    h.point = point;
    h.normal = Normalized(FromBt(normal));
    h.distance = distance;
    return h;
}

// Every hit into a caller's buffer: one entry per collider, its nearest point; when the buffer is
// full a nearer hit takes the place of the farthest one kept.
struct BufferedRays final : btCollisionWorld::RayResultCallback {
    int mask;
    bool triggers;
    std::span<RaycastHit> out;
    // This and the query below are references, so both must outlive the callback; RaycastNonAlloc
    // keeps them alive across the ray test.
    const Vector3& origin;
    const Query& q;
    std::size_t count = 0;
    BufferedRays(int m, bool t, std::span<RaycastHit> o, const Vector3& from, const Query& query)
        : mask(m), triggers(t), out(o), origin(from), q(query) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectMayHit(proxy, triggers, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderSlot* s = SlotAt(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        // The test for an empty buffer also guards the search for the farthest entry below, which
        // reads out[0].
        if (!Accept(s, mask, triggers) || out.empty()) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        const float d = r.m_hitFraction * q.length;
        // Builds the hit only when it will be stored, so refused hits cost no normal rotation.
        const auto place = [&](RaycastHit& h) {
            const btVector3 n = normalInWorldSpace
                                    ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            h = MakeHit(*s, origin + q.dir * d, n, d);
        };
        // A mesh reports each triangle: keep the nearest per collider.
        for (std::size_t i = 0; i < count; ++i) {
            // A collider already kept is updated in place and takes no second entry, even when the
            // buffer is full.
            if (out[i].collider.handle() == s->handle) {
                if (d < out[i].distance) place(out[i]);
                return m_closestHitFraction;
            }
        }
        if (count < out.size()) {
            place(out[count++]);
            return m_closestHitFraction;
        }
        // With distances 2, 7 and 4 in a full buffer, a hit at 5 replaces the 7, while a hit at 9
        // is dropped. The ray itself is not shortened, since nearer hits can arrive in any order.
        std::size_t farthest = 0;
        for (std::size_t i = 1; i < count; ++i)
            if (out[i].distance > out[farthest].distance) farthest = i;
        if (d < out[farthest].distance) place(out[farthest]);
        return m_closestHitFraction;
    }
};

// The comparison is negated so that a NaN radius fails; infinity would pass it and needs the
// isfinite test.
bool PrepareSphere(const Vector3& position, float radius, const char* what) {
    if (!Finite(position) || !(radius > 0) || !std::isfinite(radius)) {
        Debug::LogWarning("Physics.{}: the radius must be positive and the position finite; nothing is found",
                          what);
        return false;
    }
    return true;
}

// Shared by the three sphere queries, which check position and radius beforehand. It resizes and
// moves the one query object kept in Impl instead of creating its own, so two overlaps must not
// run at the same time.
int Overlap(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers,
            std::span<Ptr<Collider>> out, std::vector<Ptr<Collider>>* grow, bool first) {
    PhysicsWorld* pw = PhysicsWorld::Find();
    if (!pw) return 0;
    Impl& im = pw->impl();
    im.querySphere.setUnscaledRadius(radius);
    // A sphere looks the same from all sides, so only the position matters and the rotation stays
    // identity.
    im.queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    Overlaps cb(layerMask, HitsTriggers(triggers, pw->settings()), &im.queryObject);
    cb.out = out;
    cb.grow = grow;
    cb.stopAtFirst = first;
    im.world.contactTest(&im.queryObject, cb);
    return cb.count;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The overload below needs somewhere to write; this caller only wants the yes or no.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // Cleared first, so a cast that fails or misses leaves a default hit and not the result of an
    // earlier one.
    hit = RaycastHit{};
    Query q;
    if (!PrepareCast(origin, direction, maxDistance, q, "Raycast")) return false;
    ClosestRay cb(layerMask, HitsTriggers(triggers, q.world->settings()));
    q.world->impl().world.rayTest(q.from, q.to, cb);
    if (!cb.slot) return false;
    // A fraction of 0.25 on a cast of length 40 gives a distance of 10, measured along the unit
    // direction.
    const float d = cb.m_closestHitFraction * q.length;
    hit = MakeHit(*cb.slot, origin + q.dir * d, cb.normal, d);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    Query q;
    if (!PrepareCast(origin, direction, maxDistance, q, "RaycastAll")) return out;
    AllRays cb(layerMask, HitsTriggers(triggers, q.world->settings()));
    q.world->impl().world.rayTest(q.from, q.to, cb);
    // Bullet does not report hits in order of distance. The stable sort keeps hits at equal
    // fractions in the order they came.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const AllRays::Hit& a, const AllRays::Hit& b) { return a.fraction < b.fraction; });
    out.reserve(cb.hits.size());
    for (const auto& h : cb.hits) {
        const float d = h.fraction * q.length;
        out.push_back(MakeHit(*h.slot, origin + q.dir * d, h.normal, d));
    }
    return out;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    Query q;
    if (!PrepareCast(origin, direction, maxDistance, q, "RaycastNonAlloc")) return 0;
    BufferedRays cb(layerMask, HitsTriggers(triggers, q.world->settings()), results, origin, q);
    q.world->impl().world.rayTest(q.from, q.to, cb);
    // A view of the filled part of the caller's buffer, so the sort below works in place and
    // leaves entries past the count alone.
    const auto used = results.first(cb.count);
    // Few hits: an insertion sort, stable and free of allocation.
    for (std::size_t i = 1; i < used.size(); ++i)
        for (std::size_t j = i; j > 0 && used[j].distance < used[j - 1].distance; --j)
            std::swap(used[j], used[j - 1]);
    return static_cast<int>(cb.count);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    hit = RaycastHit{};
    if (!PrepareSphere(origin, radius, "SphereCast")) return false;
    Query q;
    if (!PrepareCast(origin, direction, maxDistance, q, "SphereCast")) return false;
    // Lives on the stack, unlike the shared overlap sphere; the sweep needs it only during the
    // call.
    btSphereShape sphere(radius);
    ClosestSweep cb(layerMask, HitsTriggers(triggers, q.world->settings()));
    const btQuaternion id = btQuaternion::getIdentity();
    q.world->impl().world.convexSweepTest(&sphere, btTransform(id, q.from), btTransform(id, q.to), cb);
    if (!cb.slot) return false;
    // The distance is how far the sphere's centre travels, not how far the contact point is from
    // the origin. A sphere of radius 1 swept along x from 0 to a wall at 10 reports about 9, with
    // the point at x = 10.
    hit = MakeHit(*cb.slot, FromBt(cb.point), cb.normal, cb.m_closestHitFraction * q.length);
    return true;
}

std::vector<Ptr<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    std::vector<Ptr<Collider>> out;
    if (!PrepareSphere(position, radius, "OverlapSphere")) return out;
    // The empty span goes unused here, because results go to the vector whenever one is passed.
    Overlap(position, radius, layerMask, triggers, {}, &out, false);
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ptr<Collider>> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    if (!PrepareSphere(position, radius, "OverlapSphereNonAlloc")) return 0;
    // The return value is the number of entries written, which cannot exceed the size of the span.
    return Overlap(position, radius, layerMask, triggers, results, nullptr, false);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    if (!PrepareSphere(position, radius, "CheckSphere")) return false;
    // One entry is enough, but it must exist: with an empty span nothing would be stored and the
    // count would stay 0.
    Ptr<Collider> one[1];
    return Overlap(position, radius, layerMask, triggers, std::span<Ptr<Collider>>(one), nullptr, true) > 0;
}

Vector3 Physics::gravity() {
    return ProjectSettings().gravity;
}

void Physics::SetGravity(const Vector3& g) {
    // A bad vector is refused before the settings are touched, so the previous gravity stays in
    // force.
    if (!Finite(g)) {
        Debug::LogWarning("Physics.gravity must be finite; ignored");
        return;
    }
    PhysicsWorld& pw = PhysicsWorld::Get();
    pw.settings().gravity = g;
    // Comes after the assignment because ApplySettings is given no value and has to find the new
    // one in the settings.
    pw.ApplySettings();
}

bool Physics::queriesHitTriggers() {
    return ProjectSettings().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    // Storing the flag is enough: a query with UseGlobal reads it from the settings each time it
    // runs.
    PhysicsWorld::Get().settings().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before the table is changed, so one bad index leaves it as it was.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogWarning("Physics.IgnoreLayerCollision: layers must be 0 to 31 (got {} and {})", layer1,
                          layer2);
        return;
    }
    // The settings store whether layers collide, the opposite of ignore: ignore = true is written
    // as false.
    PhysicsWorld::Get().settings().SetCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Negated for the same reason: the table answers whether the layers collide.
    return !ProjectSettings().LayersCollide(layer1, layer2);
}

}  // namespace engine
