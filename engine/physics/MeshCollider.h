#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh for static level geometry (or a kinematic body). Triangles wind
// counter-clockwise seen from their front.
class MeshCollider final : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<int>& triangles() const { return _triangles; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    ColliderShape shape() const override;

    template <class V>
    void Fields(V& v) {
        v("isTrigger", _isTrigger);
        v("vertices", _vertices);
        v("triangles", _triangles);
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
};

}  // namespace engine
