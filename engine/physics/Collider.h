#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderSlot;
struct Access;
}  // namespace physics_detail

// What the physics world builds a collision shape from. Plain data, so no Bullet header leaks out.
struct ColliderShape {
    enum class Type { Box, Sphere, Capsule, Mesh };
    Type type = Type::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};                           // box: full extents
    float radius = 0.5f;                             // sphere, capsule
    float height = 2.0f;                             // capsule: total, caps included
    int direction = 1;                               // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;     // mesh: three indices a triangle
};

// Base of the 3D colliders. A collider joins the body of the nearest Rigidbody up its parent chain,
// or stands alone as static geometry. Enabled and active colliders are in the physics world.
// A trigger follows its transform's scale at every step (scaled to zero on an axis, it touches
// nothing); a solid collider takes the scale it has when it is added.
class Collider : public Behaviour {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Ptr<Rigidbody> attachedRigidbody() const;

    // The shape as the physics world sees it; changed values take effect at once.
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // Rebuilds the collider's shape in the world after a size change.
    void ShapeChanged();

    bool _isTrigger = false;

private:
    friend struct physics_detail::Access;
    physics_detail::ColliderSlot* _slot = nullptr;
};

}  // namespace engine
