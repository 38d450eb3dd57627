#pragma once
#include <memory>
#include <vector>

#include "engine/core/DenseList.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshAgent;
namespace nav_detail {
struct MeshData;
}

enum class PathResult { Found, NoMesh, StartOffMesh, EndOffMesh };

// The world's navigation mesh on Recast/Detour, built from the geometry marked by NavMeshSource in
// the frame that geometry appears (a scene load, a level template), or sooner when a query needs it.
// Also the system that moves the agents each frame, after Update.
class NavMesh final : public System {
public:
    static constexpr int kAllAreas = -1;

    NavMesh();
    ~NavMesh() override;

    static NavMesh& Get();
    static NavMesh* Find();

    // The nearest point on the mesh within maxDistance of `source`.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = kAllAreas);
    // A path from `source` to `target`, both snapped to the mesh. False with an invalid path when either
    // end is off the mesh.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);

    int order() const override { return 10; }  // after the routines of Update
    void Update() override;

    NavMeshBuildSettings& settings() { return _settings; }
    // Rebuilds from the marked geometry now; false when nothing walkable was found, with a warning
    // unless nothing is marked and no agent would walk.
    bool Build();
    // Builds from world-space triangles (three indices each), walkable where they face up.
    bool BuildFrom(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);
    // Rebuilds when the marked geometry changed since the last build.
    void EnsureBuilt();
    void MarkDirty() { _dirty = true; }
    bool hasData() const;
    int polygonCount() const;

    // The queries on the built mesh (agents use them too).
    bool Nearest(const Vector3& p, const Vector3& extents, Vector3& onMesh) const;
    PathResult FindPath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

    void AddAgent(NavMeshAgent& a);
    void RemoveAgent(NavMeshAgent& a);

private:
    NavMeshBuildSettings _settings;
    std::unique_ptr<nav_detail::MeshData> _data;
    DenseList<NavMeshAgent> _agents;
    bool _dirty = true;
    bool _warnedNoSources = false;  // one line per scene whose agents have nothing marked
};

}  // namespace engine
