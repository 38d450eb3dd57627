/*
 * Implements the setters of the 3D colliders and the shape descriptions the physics world builds
 * from. Each setter stores its value first and then calls ShapeChanged, because the refresh may
 * read the new state through shape().
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}
void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}
ColliderShape BoxCollider::shape() const {
    // Fields that a box does not use, such as radius, keep the defaults of ColliderShape.
    ColliderShape s;
    s.type = ColliderShape::Type::Box;
    s.center = _center;
    s.size = _size;
    return s;
}

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}
void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}
ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Sphere;
    s.center = _center;
    s.radius = _radius;
    return s;
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int direction) {
    _direction = direction;
    ShapeChanged();
}
ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.center = _center;
    s.radius = _radius;
    s.height = _height;
    s.direction = _direction;
    return s;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // Both arrays are replaced before the single refresh, so new vertices are not paired with old
    // triangle indices.
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    ShapeChanged();
}
ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.type = ColliderShape::Type::Mesh;
    // The description borrows the arrays instead of copying them. The pointers hold only while
    // this collider lives, and a later SetMesh changes what they point to.
    s.vertices = &_vertices;
    s.triangles = &_triangles;
    return s;
}

}  // namespace engine
