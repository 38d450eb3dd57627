#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/render/Bounds.h"

namespace engine {

// Vertex data of a mesh: built in data or by code (procedural meshes).
class Mesh : public Object {
public:
    Mesh() = default;
    explicit Mesh(std::string name) { SetName(std::move(name)); }
    static Ptr<Mesh> Create(std::string name = "Mesh");

    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> v) { _vertices = std::move(v); }
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> n) { _normals = std::move(n); }
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUVs(std::vector<Vector2> uv) { _uv = std::move(uv); }
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> c) { _colors = std::move(c); }
    const std::vector<int>& triangles() const { return _triangles; }
    // Indices outside the vertex list are refused with a warning (the mesh keeps its old triangles).
    bool SetTriangles(std::vector<int> t);
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& b) { _bounds = b; }

    void RecalculateBounds();
    // Area-weighted normals per vertex.
    void RecalculateNormals();
    void Clear();
    bool isReadable() const { return true; }

    template <class V>
    void Fields(V& v) {
        v("vertices", _vertices);
        v("normals", _normals);
        v("uv", _uv);
        v("triangles", _triangles);
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    Bounds _bounds;
};

}  // namespace engine
