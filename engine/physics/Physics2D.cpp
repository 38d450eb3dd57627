/*
 * Finds overlapping pairs of 2D colliders by testing each against the others, and turns changes
 * between steps into enter and exit hooks. Colliders join the list when enabled and leave it when
 * disabled; a step reduces them to circles or oriented boxes, gathers the overlaps in _found and
 * compares them with _current, the pairs of the step before. Both lists are sorted by key when
 * compared, and the binary search in Send relies on that order too. Pairs hold handles, resolved
 * again before use, because a hook may destroy what they name.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

// A collider flattened to world space: a circle uses radius, a box uses half and its two axes.
struct Shape2D {
    bool circle = true;
    Vector2 center{0, 0};
    float radius = 0;
    Vector2 half{0, 0};
    Vector2 axisX{1, 0}, axisY{0, 1};
};

// Drops the z of the rotated axes and makes them unit length again, so a tilt out of the plane
// does not shorten a box. A collider that is neither a circle nor a box stays a circle of radius
// 0.
Shape2D Describe(const Collider2D& c) {
    const Transform& t = c.transform();
    const Vector3 s = t.lossyScale();
    const Quaternion q = t.rotation();
    const Vector3 ax = q * Vector3{1, 0, 0}, ay = q * Vector3{0, 1, 0};
    Shape2D out;
    out.axisX = Normalized(Vector3{ax.x, ax.y, 0});
    out.axisY = Normalized(Vector3{ay.x, ay.y, 0});
    const Vector3 p = t.position();
    // The signed scale mirrors the offset, so 2 at scale -1 becomes -2, while the sizes below take
    // absolute values because a mirrored shape keeps its extent.
    const Vector2 off = c.offset() * Vector2{s.x, s.y};
    out.center = Vector2{p.x, p.y} + out.axisX * off.x + out.axisY * off.y;
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5 at
        // scale (2, -3) gives 1.5.
        out.radius = circle->radius() * std::max(std::abs(s.x), std::abs(s.y));
    } else if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        out.circle = false;
        out.half = box->size() * 0.5f * Vector2{std::abs(s.x), std::abs(s.y)};
    }
    return out;
}

// Half-width of a box projected on an axis.
float Project(const Shape2D& box, const Vector2& axis) {
    return box.half.x * std::abs(glm::dot(box.axisX, axis)) +
           box.half.y * std::abs(glm::dot(box.axisY, axis));
}

// Comparisons are strict, so shapes that merely touch do not overlap: circles of radius 1 and 2
// with centres 3 apart give 9 < 9, which is false.
bool Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.circle && b.circle) {
        const float r = a.radius + b.radius;
        const Vector2 d = a.center - b.center;
        return glm::dot(d, d) < r * r;
    }
    if (a.circle != b.circle) {
        const Shape2D& box = a.circle ? b : a;
        const Shape2D& circle = a.circle ? a : b;
        const Vector2 d = circle.center - box.center;
        // Clamping the circle's centre in the box's own axes gives the box's nearest point. With
        // half (1, 1) and a centre at local (3, 0.5) that is (1, 0.5), so the radius must exceed
        // 2.
        const Vector2 local{std::clamp(glm::dot(d, box.axisX), -box.half.x, box.half.x),
                            std::clamp(glm::dot(d, box.axisY), -box.half.y, box.half.y)};
        const Vector2 closest = box.center + box.axisX * local.x + box.axisY * local.y;
        const Vector2 gap = circle.center - closest;
        return glm::dot(gap, gap) < circle.radius * circle.radius;
    }
    const Vector2 d = b.center - a.center;
    // Two rectangles are apart exactly when the projections on one of their four edge directions
    // do not overlap.
    for (const Vector2& axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        if (std::abs(glm::dot(d, axis)) >= Project(a, axis) + Project(b, axis)) return false;
    }
    return true;
}

}  // namespace

void Collider2D::OnEnable() {
    Physics2D::Get().Add(*this);
}

void Collider2D::OnDisable() {
    // Find rather than Get: with no current world there is no list to leave, and Get would assert.
    if (Physics2D* p = Physics2D::Find()) p->Remove(*this);
}

Physics2D& Physics2D::Get() {
    World* w = World::Current();
    assert(w && "2D physics needs a running world");
    return w->GetSystem<Physics2D>();
}

Physics2D* Physics2D::Find() {
    World* w = World::Current();
    return w ? w->FindSystem<Physics2D>() : nullptr;
}

void Physics2D::Add(Collider2D& c) {
    _colliders.Add(c);
}

void Physics2D::Remove(Collider2D& c) {
    _colliders.Remove(c);
    World* w = World::Current();
    if (!w || w->insideTeardown()) return;
    const ObjectHandle h = c.handle();
    // Ended pairs leave _current before any hook runs, since a hook may remove another collider
    // and change the list under this loop.
    std::vector<Pair> ended;
    for (std::size_t i = 0; i < _current.size();) {
        if (_current[i].a == h || _current[i].b == h) {
            ended.push_back(_current[i]);
            _current.erase(_current.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (const Pair& p : ended)
        if (p.entered) Send(p, false);
}

void Physics2D::FixedStep() {
    _found.clear();
    // Pairs are found before any hook runs, and sent in key order whatever the list's order.
    const std::vector<Collider2D*>& colliders = _colliders.items();
    const std::size_t n = colliders.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Shape2D si = Describe(*colliders[i]);
        for (std::size_t j = i + 1; j < n; ++j) {
            Collider2D& a = *colliders[i];
            Collider2D& b = *colliders[j];
            if (!a.isTrigger() && !b.isTrigger()) continue;
            if (!Overlap(si, Describe(b))) continue;
            const int ia = a.GetInstanceID(), ib = b.GetInstanceID();
            const bool swap = ia > ib;
            // The lower id fills the high half, so two colliders get the same key whatever their
            // list order: ids 7 and 3 give (3 << 32) | 7. The handles are swapped to match.
            _found.push_back({(std::uint64_t(std::min(ia, ib)) << 32) | std::uint32_t(std::max(ia, ib)),
                              swap ? b.handle() : a.handle(), swap ? a.handle() : b.handle()});
        }
    }
    std::sort(_found.begin(), _found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // Diff first, send after, so hooks that add or remove colliders see a settled list.
    std::vector<std::pair<Pair, bool>>& events = _events;
    events.clear();
    std::size_t i = 0, j = 0;
    // Merges two sorted lists: old keys 1, 4 against new keys 4, 6 give an exit for 1, nothing for
    // 4 and an enter for 6.
    while (i < _current.size() || j < _found.size()) {
        if (j == _found.size() || (i < _current.size() && _current[i].key < _found[j].key)) {
            events.push_back({_current[i++], false});
        } else if (i == _current.size() || _found[j].key < _current[i].key) {
            events.push_back({_found[j++], true});
        } else {
            // Without carrying the flag over, Send would later drop this pair's exit.
            _found[j++].entered = _current[i++].entered;
        }
    }
    // Swapped before sending, because Send and Remove look pairs up in _current while hooks run.
    _current.swap(_found);
    for (const auto& [pair, enter] : events)
        Send(pair, enter);
}

void Physics2D::Send(const Pair& p, bool enter) {
    World* w = World::Current();
    if (enter) {
        // A collider that left since the overlap was found has nothing to enter.
        for (ObjectHandle h : {p.a, p.b}) {
            auto* c = static_cast<Collider2D*>(w->Resolve(h));
            if (!c || !_colliders.Contains(*c)) return;
        }
        // A pair ended by an earlier hook of this step is gone from the list: it never enters.
        auto it = std::lower_bound(_current.begin(), _current.end(), p.key,
                                   [](const Pair& x, std::uint64_t k) { return x.key < k; });
        if (it == _current.end() || it->key != p.key) return;
        // Set on the list's own entry, not the event's copy, since Remove and the next step read
        // it there.
        it->entered = true;
    } else if (!p.entered) {
        return;
    }
    for (int side = 0; side < 2; ++side) {
        auto* self = static_cast<Collider2D*>(w->Resolve(side == 0 ? p.a : p.b));
        const Ptr<Collider2D> other = Ptr<Collider2D>::FromHandle(side == 0 ? p.b : p.a);
        if (!self || !self->gameObject().activeInHierarchy()) continue;
        // One buffer per nesting level: a hook may end another contact, which sends from in here.
        const auto depth = static_cast<std::size_t>(_depth);
        // A nested send may grow _receivers and move its buffers, so the code below indexes it
        // afresh each time and holds no reference.
        if (_receivers.size() <= depth) _receivers.resize(depth + 1);
        _receivers[depth].clear();
        for (const auto& c : self->gameObject().components())
            if ((c->hookMask() & kHookTrigger2D) && c->awoken()) _receivers[depth].push_back(c->handle());
        ++_depth;
        for (std::size_t r = 0; r < _receivers[depth].size(); ++r) {
            // An earlier hook in this loop may have destroyed this receiver.
            auto* b = static_cast<Behaviour*>(w->Resolve(_receivers[depth][r]));
            if (!b) continue;
            CallHook(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", *b, [&] {
                if (enter)
                    b->OnTriggerEnter2D(other);
                else
                    b->OnTriggerExit2D(other);
            });
        }
        --_depth;
    }
}

}  // namespace engine
