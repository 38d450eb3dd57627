/*
 * Checks and derives mesh data from vertex and triangle lists. SetTriangles checks indices against
 * the vertices present at that moment, so set the vertices first. Bounds and normals are not kept
 * up to date by the setters: call the two Recalculate methods after changing the geometry.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"
#include "engine/render/Asset.h"

namespace engine {

Ptr<Mesh> Mesh::Create(std::string name) {
    return AssetStore::Create<Mesh>(std::move(name));
}

bool Mesh::SetTriangles(std::vector<int> t) {
    // Both checks finish before the list is moved in, so a refused list changes nothing. An empty
    // list passes and removes all triangles.
    if (t.size() % 3 != 0) {
        Debug::LogWarning("Mesh '{0}': triangle list length {1} is not a multiple of 3", name(), t.size());
        return false;
    }
    for (int i : t)
        if (i < 0 || i >= vertexCount()) {
            Debug::LogWarning("Mesh '{0}': triangle index {1} out of bounds ({2} vertices)", name(), i,
                              vertexCount());
            return false;
        }
    _triangles = std::move(t);
    return true;
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    Vector3 lo = _vertices.front(), hi = lo;
    for (const Vector3& p : _vertices) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    _bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    // Sums start from zero, one per vertex, so earlier normals have no influence.
    _normals.assign(_vertices.size(), Vector3{0, 0, 0});
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(_triangles[i]),
                   b = static_cast<std::size_t>(_triangles[i + 1]),
                   c = static_cast<std::size_t>(_triangles[i + 2]);
        // Clockwise winding faces the viewer in a left-handed frame.
        const Vector3 n = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        _normals[a] += n;
        _normals[b] += n;
        _normals[c] += n;
    }
    for (Vector3& n : _normals)
        n = Normalized(n);
}

// Vertices and triangles go together, as indices without their vertices would be out of range.
void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _triangles.clear();
    _bounds = {};
}

}  // namespace engine
