/*
 * Holds a capsule's centre, radius, total height and axis; the setters also refresh the shape in
 * the physics world, while Fields only visits the members.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    // Axis of the capsule: 0 x, 1 y, 2 z.
    int direction() const { return _direction; }
    void SetDirection(int direction);

    ColliderShape shape() const override;

    template <class V>
    void Fields(V& v) {
        v("isTrigger", _isTrigger);
        v("center", _center);
        v("radius", _radius);
        v("height", _height);
        v("direction", _direction);
    }

private:
    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
    // Counts both caps: with radius 0.5 and height 2, the straight part is 1 long.
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
