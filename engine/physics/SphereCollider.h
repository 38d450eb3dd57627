/*
 * Holds a sphere's centre and radius, and lists them with the trigger flag to a visitor.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape shape() const override;

    // Members go in as lvalues, so a visitor that writes them bypasses SetCenter and SetRadius.
    template <class V>
    void Fields(V& v) {
        v("isTrigger", _isTrigger);
        v("center", _center);
        v("radius", _radius);
    }

private:
    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
};

}  // namespace engine
