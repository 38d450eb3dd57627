/*
 * Gathers collider geometry under active NavMeshSource components, runs it through Recast into a
 * polygon mesh, and loads that into Detour for nearest-point and path queries. Build collects the
 * triangles and hands them to BuildFrom, which replaces the mesh data as a whole or leaves none.
 * The dirty flag decides when this happens: Update and the static queries call EnsureBuilt first,
 * while Nearest and FindPath use whatever mesh is there. Update then ticks the registered agents,
 * so they walk on a mesh built earlier in the same call.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/RecastConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace nav_detail {

// BuildFrom sets this bit on walkable polygons and the query filter asks for it; the two must
// match or queries find nothing.
constexpr unsigned short kWalkableFlag = 1;
// The longest polygon corridor a search can return. A route cut off here does not end in the
// target's polygon, so FindPath reports it as partial.
constexpr int kMaxPolys = 512;
constexpr int kMaxCorners = 256;

// Owns the Detour mesh and the query that runs on it. Copying is off because the destructor frees
// both pointers.
struct MeshData {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygons = 0;
    // Query scratch, so a path search allocates nothing but its result.
    mutable std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPolys);
    // Three floats for each corner. Const queries write into these buffers, so two path searches
    // on the same mesh must not run at the same time.
    mutable std::vector<float> straight = std::vector<float>(kMaxCorners * 3);

    MeshData() = default;
    MeshData(const MeshData&) = delete;
    MeshData& operator=(const MeshData&) = delete;
    ~MeshData() {
        // The query refers to the mesh, so it goes first. Both calls accept null, which a build
        // that stops halfway can leave here.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

}  // namespace nav_detail

using nav_detail::MeshData;

namespace {

// Recast's working sets, freed however the build ends.
struct RecastScratch {
    rcHeightfield* heightfield = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polyMesh = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    RecastScratch() = default;
    RecastScratch(const RecastScratch&) = delete;
    RecastScratch& operator=(const RecastScratch&) = delete;
    ~RecastScratch() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polyMesh);
        rcFreePolyMeshDetail(detail);
    }
};

// Twelve triangles wound so Recast sees every face's normal pointing out of the box.
void AddBox(const Transform& t, const Vector3& center, const Vector3& size, std::vector<Vector3>& verts,
            std::vector<int>& tris) {
    const int base = static_cast<int>(verts.size());
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on x, y and z: i = 5 (binary 101) gives (0.5, -0.5, 0.5).
        const Vector3 corner{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        verts.push_back(t.TransformPoint(center + corner * size));
    }
    const Vector3 middle = t.TransformPoint(center);
    // Corners go around the edge of each face, so a fan from the first one splits it into two
    // triangles. The winding is not uniform here; the loop below corrects it for each face.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : kFaces) {
        // These references stay valid because the loop adds only to tris, not to verts.
        const Vector3& a = verts[static_cast<std::size_t>(base + f[0])];
        const Vector3& b = verts[static_cast<std::size_t>(base + f[1])];
        const Vector3& c = verts[static_cast<std::size_t>(base + f[2])];
        const Vector3& d = verts[static_cast<std::size_t>(base + f[3])];
        const Vector3 outward = (a + b + c + d) * 0.25f - middle;
        // If the normal points toward the middle of the box, the last two indices of both
        // triangles are swapped. For an untransformed unit cube, face {0, 1, 3, 2} has normal (0,
        // 0, 1) but lies at z = -0.5, so it becomes 0, 3, 1 and 0, 2, 3. Testing the transformed
        // points also covers mirroring scales.
        const bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0;
        const int order[6] = {f[0], f[1], f[2], f[0], f[2], f[3]};
        for (int k = 0; k < 6; k += 3) {
            tris.push_back(base + order[k]);
            tris.push_back(base + order[flip ? k + 2 : k + 1]);
            tris.push_back(base + order[flip ? k + 1 : k + 2]);
        }
    }
}

// The number of active sources it read.
int CollectGeometry(std::vector<Vector3>& verts, std::vector<int>& tris) {
    int sources = 0;
    for (const Ptr<NavMeshSource>& src : FindObjectsOfType<NavMeshSource>()) {
        if (!src->isActiveAndEnabled()) continue;
        // Counted before its colliders are looked at, so Build can tell a scene with nothing
        // marked from one whose sources yield no triangles.
        ++sources;
        const auto colliders = src->includeChildren() ? src->GetComponentsInChildren<Collider>()
                                                      : src->GetComponents<Collider>();
        for (const Ptr<Collider>& cp : colliders) {
            const Collider& c = *cp;
            // Triggers are left out because they do not block or carry anything.
            if (!c.isActiveAndEnabled() || c.isTrigger()) continue;
            const Transform& t = c.transform();
            const ColliderShape s = c.shape();
            switch (s.type) {
                case ColliderShape::Type::Box:
                    AddBox(t, s.center, s.size, verts, tris);
                    break;
                case ColliderShape::Type::Sphere:
                    // A sphere is approximated by the cube that encloses it.
                    AddBox(t, s.center, Vector3{2 * s.radius}, verts, tris);
                    break;
                case ColliderShape::Type::Capsule: {
                    Vector3 size{2 * s.radius};
                    // The capsule becomes its enclosing box, long along the direction axis; a
                    // direction outside 0 to 2 counts as y. The length is at least the diameter:
                    // radius 0.5 with height 0.6 gives 1.
                    size[s.direction < 0 || s.direction > 2 ? 1 : s.direction] =
                        std::max(s.height, 2 * s.radius);
                    AddBox(t, s.center, size, verts, tris);
                    break;
                }
                case ColliderShape::Type::Mesh: {
                    // Shifts the mesh's own indices past the vertices already collected: after one
                    // box, its index 0 becomes 8.
                    const int base = static_cast<int>(verts.size());
                    for (const Vector3& v : *s.vertices)
                        verts.push_back(t.TransformPoint(v));
                    const auto n = static_cast<int>(s.vertices->size());
                    for (int i : *s.triangles)
                        if (i >= 0 && i < n) tris.push_back(base + i);
                    tris.resize(tris.size() - tris.size() % 3);
                    break;
                }
            }
        }
    }
    return sources;
}

void ToFloats(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

}  // namespace

// Sums the straight segments between neighbouring corners; a path with no corner or just one has
// length 0.
float NavMeshPath::Length() const {
    float d = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        d += Distance(corners[i - 1], corners[i]);
    return d;
}

NavMesh::NavMesh() {
    // Without an engine or a data directory the settings keep their defaults.
    if (Engine::Exists() && !Engine::Current().config().dataDir.empty())
        _settings.Load(Engine::Current().config().dataDir / "navigation.json");
}

NavMesh::~NavMesh() = default;

NavMesh& NavMesh::Get() {
    World* w = World::Current();
    assert(w && "navigation needs a running world");
    return w->GetSystem<NavMesh>();
}

// Null when there is no world, so it can be called where Get would assert.
NavMesh* NavMesh::Find() {
    World* w = World::Current();
    return w ? w->FindSystem<NavMesh>() : nullptr;
}

bool NavMesh::hasData() const {
    return _data != nullptr;
}
int NavMesh::polygonCount() const {
    return _data ? _data->polygons : 0;
}

// Both build functions clear the flag even when they fail, so a scene that cannot be built is not
// tried again every frame, only after something sets the flag anew.
void NavMesh::EnsureBuilt() {
    if (_dirty) Build();
}

bool NavMesh::Build() {
    std::vector<Vector3> verts;
    std::vector<int> tris;
    if (CollectGeometry(verts, tris) == 0) {
        // A scene that marks nothing for navigation (a menu, the lobby, the level just unloaded)
        // needs no mesh; only agents that would walk one make that worth a line.
        _dirty = false;
        _data.reset();
        if (!_agents.empty() && !_warnedNoSources)
            Debug::LogWarning("The scene marks no walkable geometry for its {} navigation agents; no navigation mesh",
                              _agents.size());
        // Stays set while agents wait without sources, which keeps the warning to one. With no
        // agents it is cleared, so the first agent to join makes AddAgent request a build, and
        // that build warns.
        _warnedNoSources = !_agents.empty();
        return false;
    }
    _warnedNoSources = false;
    return BuildFrom(verts, tris);
}

bool NavMesh::BuildFrom(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    _dirty = false;
    // The old mesh is dropped before anything is checked, so every failure below leaves no mesh
    // rather than an outdated one.
    _data.reset();
    if (!_settings.Valid()) {
        Debug::LogWarning("Navigation settings are not usable (sizes must be positive); no navigation mesh");
        return false;
    }
    if (triangles.size() < 3) {
        Debug::LogWarning("The level has no walkable geometry; no navigation mesh");
        return false;
    }
    std::vector<float> v;
    v.reserve(vertices.size() * 3);
    for (const Vector3& p : vertices)
        v.insert(v.end(), {p.x, p.y, p.z});
    // Drops an incomplete triangle at the end: 10 indices become 9, which makes 3 triangles.
    std::vector<int> t(triangles.begin(),
                       triangles.end() - static_cast<std::ptrdiff_t>(triangles.size() % 3));
    const int nv = static_cast<int>(vertices.size());
    const int nt = static_cast<int>(t.size() / 3);
    const NavMeshBuildSettings& s = _settings;

    const rcConfig cfg = nav_detail::MakeRecastConfig(s, v.data(), nv);

    // False turns off Recast's own logging and timers.
    rcContext ctx(false);
    RecastScratch r;
    // Area 0 is not walkable. The marking step below changes only triangles whose slope is within
    // the limit; the others are still rasterized and act as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    bool ok =
        rcCreateHeightfield(&ctx, *r.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), nv, t.data(), nt, areas.data());
        ok = rcRasterizeTriangles(&ctx, v.data(), nv, t.data(), areas.data(), nt, *r.heightfield,
                                  cfg.walkableClimb);
    }
    if (ok) {
        // These filters need the finished heightfield and must run before it is compacted. The
        // first makes low obstacles walkable when they can be stepped onto; the next two remove
        // ledges and spots without headroom, so they must also see the spans the first one added.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.heightfield);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.heightfield);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.heightfield);
        // Each step reads the result of the one before, and the chain stops at the first failure.
        // Erosion comes before the regions are made, so the finished mesh keeps its distance from
        // walls and an agent can be handled as a point.
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.heightfield,
                                       *r.compact) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) &&
             rcBuildDistanceField(&ctx, *r.compact) &&
             rcBuildRegions(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours) &&
             rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polyMesh) &&
             rcBuildPolyMeshDetail(&ctx, *r.polyMesh, *r.compact, cfg.detailSampleDist,
                                   cfg.detailSampleMaxError, *r.detail);
    }
    // Recast can succeed and still produce no polygons, for instance when every surface is too
    // steep, so that counts as failure too.
    if (!ok || r.polyMesh->npolys == 0) {
        Debug::LogWarning("The level has no walkable geometry; no navigation mesh");
        return false;
    }
    rcPolyMesh& pm = *r.polyMesh;
    // Recast leaves the flags at 0, which Detour's default filter rejects.
    for (int i = 0; i < pm.npolys; ++i)
        if (pm.areas[i] == RC_WALKABLE_AREA) pm.flags[i] = nav_detail::kWalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = r.detail->meshes;
    params.detailVerts = r.detail->verts;
    params.detailVertsCount = r.detail->nverts;
    params.detailTris = r.detail->tris;
    params.detailTriCount = r.detail->ntris;
    // Detour wants these three in world units, so they come from the settings; the values of the
    // same name in cfg are the ones given to Recast, which counts in cells.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    // The polygon vertices are stored as cell indices, and Detour needs the cell sizes and bounds
    // to turn them back into world positions.
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) {
        Debug::LogWarning(
            "The navigation mesh could not be made from the level geometry; no navigation mesh");
        return false;
    }
    auto data = std::make_unique<MeshData>();
    data->mesh = dtAllocNavMesh();
    // With this flag the mesh frees navData itself, but only once init has succeeded; after a
    // failure the buffer still belongs to this function.
    if (dtStatusFailed(data->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        Debug::LogWarning("The navigation mesh could not be loaded; no navigation mesh");
        return false;
    }
    data->query = dtAllocNavMeshQuery();
    // The second argument caps the nodes one search may use. A search that runs out yields the
    // best route so far, which FindPath treats as partial.
    if (dtStatusFailed(data->query->init(data->mesh, 2048))) {
        Debug::LogWarning("The navigation mesh query could not start; no navigation mesh");
        return false;
    }
    data->filter.setIncludeFlags(nav_detail::kWalkableFlag);
    data->polygons = pm.npolys;
    // Published only when mesh, query and filter are all ready, so the other methods see a
    // complete mesh or none.
    _data = std::move(data);
    return true;
}

// The extents are half sizes of a box around p, not a radius. When it returns false, onMesh is
// left untouched.
bool NavMesh::Nearest(const Vector3& p, const Vector3& extents, Vector3& onMesh) const {
    if (!_data) return false;
    float c[3], e[3], out[3];
    ToFloats(p, c);
    ToFloats(extents, e);
    dtPolyRef ref = 0;
    // Detour also reports success when the box holds no polygon; a zero reference is how that
    // shows.
    if (dtStatusFailed(_data->query->findNearestPoly(c, e, &_data->filter, &ref, out)) || ref == 0)
        return false;
    onMesh = {out[0], out[1], out[2]};
    return true;
}

PathResult NavMesh::FindPath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    path.ClearCorners();
    if (!_data) return PathResult::NoMesh;
    const MeshData& d = *_data;
    // How far an end may lie from the mesh sideways: an agent radius of 0.5 gives 1.5 in each
    // direction. Vertically the limit is the agent height.
    const float reach = _settings.agentRadius * 2 + 0.5f;
    float e[3] = {reach, _settings.agentHeight, reach};
    float a[3], b[3], sa[3], sb[3];
    ToFloats(from, a);
    ToFloats(to, b);
    dtPolyRef startRef = 0, endRef = 0;
    d.query->findNearestPoly(a, e, &d.filter, &startRef, sa);
    // The reference starts at 0 and stays so if the lookup fails, so this test covers failure as
    // well as an empty box.
    if (!startRef) return PathResult::StartOffMesh;
    d.query->findNearestPoly(b, e, &d.filter, &endRef, sb);
    if (!endRef) return PathResult::EndOffMesh;
    int count = 0;
    const dtStatus st =
        d.query->findPath(startRef, endRef, sa, sb, &d.filter, d.polys.data(), &count, nav_detail::kMaxPolys);
    if (dtStatusFailed(st) || count == 0) return PathResult::EndOffMesh;
    float end[3] = {sb[0], sb[1], sb[2]};
    // When the target cannot be reached, Detour returns the corridor to the polygon nearest to it.
    // The end then moves to the closest point on that last polygon, and the result is still Found,
    // with the status set to partial.
    const bool partial = d.polys[static_cast<std::size_t>(count - 1)] != endRef;
    if (partial) d.query->closestPointOnPoly(d.polys[static_cast<std::size_t>(count - 1)], sb, end, nullptr);
    int corners = 0;
    // Pulls the corridor tight into corner points, the first being the snapped start. If this
    // fails the count stays 0, which is why callers also check for empty corners.
    d.query->findStraightPath(sa, end, d.polys.data(), count, d.straight.data(), nullptr, nullptr, &corners,
                              nav_detail::kMaxCorners);
    path.corners.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        const float* p = &d.straight[static_cast<std::size_t>(i) * 3];
        path.corners.push_back({p[0], p[1], p[2]});
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return PathResult::Found;
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
    hit = NavMeshHit{};
    NavMesh& nm = Get();
    nm.EnsureBuilt();
    // Written as a negation so that NaN is rejected along with zero and negative distances.
    if (!(maxDistance > 0)) return false;
    Vector3 on;
    if (!nm.Nearest(source, Vector3{maxDistance}, on)) return false;
    const float d = Distance(source, on);
    // The search covers a box, whose corners lie beyond maxDistance: with 1, a point offset by
    // (0.9, 0, 0.9) is inside the box but about 1.27 away.
    if (d > maxDistance) return false;
    hit.position = on;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int /*areaMask*/,
                            NavMeshPath& path) {
    NavMesh& nm = Get();
    nm.EnsureBuilt();
    // A partial path also returns true; path.status tells the two apart.
    return nm.FindPath(source, target, path) == PathResult::Found && !path.corners.empty();
}

// A build is requested only while there is no mesh and no warning has been given. After a failed
// build of marked geometry the warning flag is clear, so each agent that joins causes one more
// attempt.
void NavMesh::AddAgent(NavMeshAgent& a) {
    _agents.Add(a);
    // An agent in a scene without a mesh: the next build says whether anything was marked to walk.
    if (!_data && !_warnedNoSources) _dirty = true;
}

void NavMesh::RemoveAgent(NavMeshAgent& a) {
    _agents.Remove(a);
}

void NavMesh::Update() {
    // Marked geometry that came in with a scene or a level template is built in its first frame,
    // before any agent walks, whether or not one has asked yet.
    EnsureBuilt();
    if (_agents.empty()) return;
    const float dt = Time::deltaTime();
    // Agents disabled by another agent's move leave the list without being visited.
    _agents.ForEach([dt](NavMeshAgent& a) { a.Tick(dt); });
}

}  // namespace engine
