/*
 * Holds a box's centre and full extents. The setters also refresh the shape in the physics world,
 * while Fields hands the members straight to the visitor.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size);

    ColliderShape shape() const override;

    template <class V>
    void Fields(V& v) {
        v("isTrigger", _isTrigger);
        v("center", _center);
        v("size", _size);
    }

private:
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
};

}  // namespace engine
