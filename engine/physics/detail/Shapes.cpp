/*
 * Turns a collider's values and a world scale into a Bullet shape owned by its slot. BuildShape
 * drops the old shape first, then works out the scaled dimensions for the collider's type and
 * gives up before creating anything if they are unusable. Sizes use the scale's magnitude, while
 * mesh vertices and ScaledCenter keep its sign, so mirroring moves geometry without making a size
 * negative. WarnUnusable words its message from the shape type alone.
 */
#include "engine/physics/detail/Shapes.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine::physics_detail {

namespace {
bool Finite(float v) {
    return std::isfinite(v);
}
// NaN fails here, and so does a product that overflowed to infinity.
bool Positive(float v) {
    return Finite(v) && v > 0;
}
float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}
}  // namespace

Vector3 ScaledCenter(const Collider& c, const Vector3& scale) {
    return c.shape().center * scale;
}

bool BuildShape(ColliderSlot& slot, const Vector3& scale) {
    // The shape goes before the mesh because a mesh shape points into it; after a failure both
    // stay null.
    slot.shape.reset();
    slot.mesh.reset();
    const Collider& c = *slot.collider;
    const ColliderShape s = c.shape();
    const Vector3 a{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    switch (s.type) {
        case ColliderShape::Type::Box: {
            // Bullet takes half extents: size 2 at scale -3 gives 3. A negative size still fails
            // the test below.
            const Vector3 half = s.size * a * 0.5f;
            if (!Positive(half.x) || !Positive(half.y) || !Positive(half.z)) {
                return false;
            }
            slot.shape = std::make_unique<btBoxShape>(ToBt(half));
            break;
        }
        case ColliderShape::Type::Sphere: {
            // A sphere can't stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 4)
            // gives 2.
            const float r = s.radius * std::max({a.x, a.y, a.z});
            if (!Positive(r)) {
                return false;
            }
            slot.shape = std::make_unique<btSphereShape>(r);
            break;
        }
        case ColliderShape::Type::Capsule: {
            // Directions outside 0 to 2 fall back to the Y axis.
            const int axis = s.direction < 0 || s.direction > 2 ? 1 : s.direction;
            const float along = axis == 0 ? a.x : axis == 1 ? a.y : a.z;
            const float across = axis == 0   ? MaxAbs(a.y, a.z)
                                 : axis == 1 ? MaxAbs(a.x, a.z)
                                             : MaxAbs(a.x, a.y);
            const float r = s.radius * across;
            const float h = s.height * along;
            if (!Positive(r) || !Finite(h)) {
                return false;
            }
            // Bullet's capsule height leaves out the two caps. Radius 0.5 and height 2 give a
            // cylinder of 1; a height below the diameter gives 0, which is a plain sphere.
            const float cylinder = std::max(0.0f, h - 2 * r);
            if (axis == 0)
                slot.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2)
                slot.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                slot.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case ColliderShape::Type::Mesh: {
            const auto& verts = *s.vertices;
            const auto& tris = *s.triangles;
            // One bad index rejects the whole mesh, since Bullet would read vertices through it
            // unchecked. The sign is tested before the cast, which would turn a negative index
            // into a huge one.
            bool valid = !tris.empty() && tris.size() % 3 == 0;
            for (int i : tris)
                valid = valid && i >= 0 && static_cast<std::size_t>(i) < verts.size();
            if (!valid) {
                return false;
            }
            slot.meshVertices.clear();
            slot.meshVertices.reserve(verts.size() * 3);
            for (const Vector3& v : verts) {
                slot.meshVertices.push_back(v.x * scale.x);
                slot.meshVertices.push_back(v.y * scale.y);
                slot.meshVertices.push_back(v.z * scale.z);
            }
            slot.meshIndices = tris;
            // This array keeps pointers into the slot's two vectors, not copies, so neither may be
            // changed or resized while the shape is in use.
            slot.mesh = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(tris.size() / 3), slot.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(verts.size()), slot.meshVertices.data(),
                static_cast<int>(3 * sizeof(btScalar)));
            slot.shape = std::make_unique<btBvhTriangleMeshShape>(slot.mesh.get(), true);
            break;
        }
    }
    return true;
}

void WarnUnusable(const Collider& c) {
    const char* name = c.gameObject().name().c_str();
    switch (c.shape().type) {
        case ColliderShape::Type::Box:
            Debug::LogWarning("BoxCollider on '{}' has a size of zero or less; it collides with nothing",
                              name);
            break;
        case ColliderShape::Type::Sphere:
            Debug::LogWarning("SphereCollider on '{}' has a radius of zero or less; it collides with nothing",
                              name);
            break;
        case ColliderShape::Type::Capsule:
            Debug::LogWarning(
                "CapsuleCollider on '{}' has a radius of zero or less; it collides with nothing", name);
            break;
        case ColliderShape::Type::Mesh:
            Debug::LogWarning("MeshCollider on '{}' has no usable triangles; it collides with nothing", name);
            break;
    }
}

}  // namespace engine::physics_detail
