#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation and scale in a parent-child tree. World values are derived from the chain of
// parents on demand and kept until this transform or an ancestor changes.
class Transform final : public Component {
public:
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }

    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p) {
        _localPosition = p;
        Moved();
    }
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q) {
        _localRotation = q;
        Moved();
    }
    Vector3 localEulerAngles() const { return EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) {
        _localScale = s;
        Moved();
    }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }
    void SetForward(const Vector3& f) { SetRotation(LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vec3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) {
        LookAt(target.position(), worldUp);
    }

    Ptr<Transform> parent() const { return Ptr<Transform>(_parent); }
    Transform* parentRaw() const { return _parent; }
    // worldPositionStays: keep the world position, rotation and scale under the new parent.
    void SetParent(Ptr<Transform> parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Ptr<Transform> GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by path of names separated by '/', relative to this transform.
    Ptr<Transform> Find(std::string_view path) const;
    bool IsChildOf(const Transform& parent) const;
    void DetachChildren();

    // --- placement caches (the UI's screen rectangles) ---
    // A watched transform gets a new layoutStamp() whenever its world placement may have changed: it
    // or an ancestor moved, turned, scaled or changed parent. Watches count; each Watch(true) is
    // undone by one Watch(false). Transforms with nothing watched below them pay one compare a move.
    void Watch(bool on);
    std::uint64_t layoutStamp() const { return _layoutStamp; }
    // A change only a component knows of (a rectangle resized): new stamps for this subtree.
    void MarkLayoutChanged();

private:
    friend class World;
    friend class GameObject;
    void Moved() {
        Forget();
        if (_watchedBelow) [[unlikely]]
            MarkLayoutChanged();
    }
    // Drops the kept world values here and below. A transform keeps one only while its parent keeps
    // one too, so the walk stops at the first transform that keeps none.
    void Forget() {
        if (_positionKnown || _rotationKnown || _scaleKnown) ForgetSubtree();
    }
    void ForgetSubtree();
    // Adds `n` (negative: removes) to the watched count of this transform and its ancestors.
    void CountWatched(std::int64_t n);

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint32_t _watches = 0;       // Watch(true) calls on this transform still standing
    std::uint32_t _watchedBelow = 0;  // the same summed over this subtree
    std::uint64_t _layoutStamp = 0;
    // World values as position() and rotation() last derived them, bit for bit.
    mutable Vector3 _worldPosition{0, 0, 0};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable Vector3 _worldScale{1, 1, 1};
    mutable bool _positionKnown = false;
    mutable bool _rotationKnown = false;
    mutable bool _scaleKnown = false;
};

}  // namespace engine
