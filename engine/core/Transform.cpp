/*
 * Stores a local pose per node and derives the world pose from the parent chain on demand, keeping
 * each result until something above or at the node changes. World setters convert their argument
 * into the parent's space and go through the local setters, whose Moved drops the kept values and
 * stamps watched branches. Tree edits must keep three things in step: the child's _parent, the
 * parent's _children and the _watchedBelow sums of every ancestor.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// TransformPoint works from local values, so the call to the parent's position() matters for what
// it leaves behind: a kept value on every ancestor. If a child kept one while its parent kept
// none, a move of the parent would stop its Forget at once and the child would go on returning the
// old place.
Vector3 Transform::position() const {
    if (!_positionKnown) {
        if (_parent) {
            _parent->position();  // the parent keeps its own first, as Forget relies on
            _worldPosition = _parent->TransformPoint(_localPosition);
        } else {
            _worldPosition = _localPosition;
        }
        _positionKnown = true;
    }
    return _worldPosition;
}

// On an axis where the parent chain has scale 0, the inverse yields 0 there, so the requested
// world coordinate can't be reached and the local one collapses.
void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!_rotationKnown) {
        _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _rotationKnown = true;
    }
    return _worldRotation;
}

// The flags are cleared before the walk goes down; each child then decides through its own Forget
// whether its branch holds anything to drop.
void Transform::ForgetSubtree() {
    _positionKnown = _rotationKnown = _scaleKnown = false;
    for (Transform* c : _children)
        c->Forget();
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so local is inverse(parent) * q. Normalising keeps
    // rounding errors from piling up over repeated sets.
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->rotation()) * q) : q);
}

// Scales multiply axis by axis and the rotations between levels are ignored, so below a turned
// parent with uneven scale the result is an approximation.
Vector3 Transform::lossyScale() const {
    // Asked for every trigger every physics step: kept like the world pose, parent first.
    if (!_scaleKnown) {
        _worldScale = _parent ? _parent->lossyScale() * _localScale : _localScale;
        _scaleKnown = true;
    }
    return _worldScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Read from the right: scale, then rotate, then translate, the same order TransformPoint uses.
    // The two must agree. Nothing is kept here; each call multiplies up the whole chain.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(Matrix4x4(1.0f), _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Up the parents in a loop: the same steps in the same order as one call per level, without the calls.
    Vector3 v = p;
    // With local position (1,0,0), scale 2 and no rotation, the point (3,0,0) becomes (7,0,0) in
    // the parent's space, and the parent then treats that as its own local point.
    for (const Transform* t = this; t; t = t->_parent)
        v = t->_localRotation * (v * t->_localScale) + t->_localPosition;
    return v;
}

// Undoes TransformPoint from the outside in: the recursion first brings the point into the
// parent's space, then position, rotation and scale are taken off in that order.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    const Vector3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    // An axis scaled to 0 has no inverse; 0 keeps infinities and NaN out of the positions computed
    // from it.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // Subtracting the transformed origin cancels the translation of every level and leaves
    // rotation and scale.
    return TransformPoint(v) - TransformPoint(Vector3{0, 0, 0});
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    // TransformDirection only rotates, so a delta of length 1 moves one world unit whatever the
    // scale.
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    const Quaternion r = Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeToSelf)
        SetLocalRotation(glm::normalize(_localRotation * r));
    else
        SetRotation(glm::normalize(r * rotation()));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = AngleAxis(degrees, axis);
    // The offset from the point is turned first, then the transform itself by the same q, so it
    // keeps the same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation(glm::normalize(q * rotation()));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 dir = worldPoint - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::SetParent(Ptr<Transform> parent, bool worldPositionStays) {
    Transform* p = parent.get();
    if (p == _parent) return;
    // Starting at the new parent itself also catches an attempt to make a transform its own
    // parent.
    for (Transform* t = p; t; t = t->_parent) {
        if (t == this) {
            assert(false && "SetParent would make a cycle");
            return;
        }
    }
    // The world pose has to be read while the old parent is still linked; after the relink the
    // same calls would derive it from the new chain.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    const SceneHandle scene = gameObject().scene();
    const std::uint32_t watched = _watchedBelow;
    // The whole subtree's watch count leaves the old ancestors and is added to the new ones, so
    // each sum still matches its subtree.
    if (_parent) {
        if (watched) _parent->CountWatched(-static_cast<std::int64_t>(watched));
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = p;
    if (p) {
        p->_children.push_back(this);
        if (watched) p->CountWatched(watched);
    } else {
        gameObject()._scene = scene;  // a new root stays in the scene it was in
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vector3 ps = p ? p->lossyScale() : Vector3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        // A world scale of 6 under a parent of scale 2 gives a local scale of 3. The field is
        // written directly because Moved follows just below.
        _localScale = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    // Needed also when the local values are kept, since the same local pose means another world
    // pose under the new parent.
    Moved();
    if (World* w = World::Current()) w->OnParentChanged(gameObject());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

Ptr<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return {};
    return Ptr<Transform>(_children[static_cast<std::size_t>(index)]);
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after this child has been taken out: moving A in [A, B, C] to 2
// leaves [B, C] and gives [B, C, A]. Values out of range are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// An empty path returns this transform. At each level the first child with the name wins and there
// is no way back: if the first "a" has no "b", "a/b" finds nothing even when a second "a" has one.
Ptr<Transform> Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : cur->_children) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return {};
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return Ptr<Transform>(const_cast<Transform*>(cur));
}

// A transform counts as a child of itself, since the walk starts there.
bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &parent) return true;
    return false;
}

// A Watch(false) with no standing Watch(true) is ignored, which keeps the ancestors' unsigned sums
// from dropping below zero.
void Transform::Watch(bool on) {
    if (on) {
        ++_watches;
        CountWatched(1);
    } else if (_watches > 0) {
        --_watches;
        CountWatched(-1);
    }
}

void Transform::CountWatched(std::int64_t n) {
    for (Transform* t = this; t; t = t->_parent)
        t->_watchedBelow = static_cast<std::uint32_t>(static_cast<std::int64_t>(t->_watchedBelow) + n);
}

void Transform::MarkLayoutChanged() {
    World* w = World::Current();
    if (!w || !_watchedBelow) return;
    const std::uint64_t stamp = w->NextLayoutStamp();
    // Only the branches with something watched in them.
    std::vector<Transform*>& todo = w->LayoutScratch();
    const std::size_t base = todo.size();
    todo.push_back(this);
    while (todo.size() > base) {
        Transform* t = todo.back();
        todo.pop_back();
        t->_layoutStamp = stamp;
        for (Transform* c : t->_children)
            if (c->_watchedBelow) todo.push_back(c);
    }
}

void Transform::DetachChildren() {
    // SetParent takes the child out of _children, which is what ends the loop.
    while (!_children.empty())
        _children.back()->SetParent(nullptr, true);
}

}  // namespace engine
