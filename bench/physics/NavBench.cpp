/*
 * Times building a navigation mesh and finding paths on it, once through the engine and once with
 * direct Recast and Detour calls. The raw side turns the level's boxes into triangles, runs them
 * through BuildRaw, and keeps the resulting mesh and query object in a RawNav. Settings come from
 * the engine's own defaults and config function, so both sides are meant to do the same work. The
 * path benchmarks share start and end points through Target and report how many paths were found
 * per iteration, which shows whether the two sides agree.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/physics/LevelScene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/RecastConfig.h"

namespace bench {
namespace {

using engine::Vector3;

// The level's boxes as triangles facing out, as the engine hands them to Recast.
void LevelTriangles(std::vector<float>& verts, std::vector<int>& tris) {
    // Corner numbers are bit patterns: bit 0 picks the +x side, bit 1 +y, bit 2 +z. Each row walks
    // round one face, so its first three corners and its first, third and fourth make the two
    // triangles.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const BoxSpec& b : TheLevel().statics) {
        // Indices count vertices, not floats, and each box starts after those already stored: the
        // second box begins at 8.
        const int base = static_cast<int>(verts.size() / 3);
        Vector3 corner[8];
        for (int i = 0; i < 8; ++i) {
            corner[i] =
                b.center + Vector3{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f} * b.size;
            verts.insert(verts.end(), {corner[i].x, corner[i].y, corner[i].z});
        }
        for (const auto& f : kFaces) {
            // The rows don't all wind the same way, so the normal is compared with the direction
            // from box centre to face centre. Face {0, 1, 3, 2} lies at -z but its normal points
            // to +z, so flip is set and the triangles become 0, 3, 1 and 0, 2, 3. Recast judges
            // slope by the normal's y, so a floor top wound the other way would not count as
            // walkable.
            const Vector3 out =
                (corner[f[0]] + corner[f[1]] + corner[f[2]] + corner[f[3]]) * 0.25f - b.center;
            const bool flip =
                glm::dot(glm::cross(corner[f[1]] - corner[f[0]], corner[f[2]] - corner[f[0]]), out) < 0;
            const int o[6] = {f[0], f[1], f[2], f[0], f[2], f[3]};
            for (int k = 0; k < 6; k += 3)
                tris.insert(tris.end(),
                            {base + o[k], base + o[flip ? k + 2 : k + 1], base + o[flip ? k + 1 : k + 2]});
        }
    }
}

// Owns both pointers and must not be copied, or they would be freed twice. The query goes first
// because it refers to the mesh; null is fine for both, as after a failed build.
struct RawNav {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    ~RawNav() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

// Recast and Detour called directly with the engine's default settings.
bool BuildRaw(const std::vector<float>& v, const std::vector<int>& t, RawNav& out) {
    const engine::NavMeshBuildSettings s;
    const int nv = static_cast<int>(v.size() / 3), nt = static_cast<int>(t.size() / 3);
    const rcConfig cfg = engine::nav_detail::MakeRecastConfig(s, v.data(), nv);
    rcContext ctx(false);
    rcHeightfield* hf = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cs = rcAllocContourSet();
    rcPolyMesh* pm = rcAllocPolyMesh();
    rcPolyMeshDetail* dm = rcAllocPolyMeshDetail();
    // Zero is Recast's null area. The marking call below only writes triangles that are flat
    // enough, so the rest must start at zero.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), nv, t.data(), nt, areas.data());
    rcRasterizeTriangles(&ctx, v.data(), nv, t.data(), areas.data(), nt, *hf, cfg.walkableClimb);
    // This filter makes low obstacles walkable and the next two take spans away, so it runs first
    // and its results are still checked for ledges and headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
    rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
    // Shrinks the area by the agent's radius, so a path can treat the agent as a point. It has to
    // come before the distance field, which the region step then reads.
    rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    rcBuildDistanceField(&ctx, *chf);
    rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
    rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cs);
    rcBuildPolyMesh(&ctx, *cs, cfg.maxVertsPerPoly, *pm);
    rcBuildPolyMeshDetail(&ctx, *pm, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dm);
    // Polygon flags start at zero, and a query filter passes only polygons sharing a flag with it.
    // Without this, the include flag 1 in BM_NavPathRaw would match nothing.
    for (int i = 0; i < pm->npolys; ++i)
        if (pm->areas[i] == RC_WALKABLE_AREA) pm->flags[i] = 1;
    dtNavMeshCreateParams p{};
    p.verts = pm->verts;
    p.vertCount = pm->nverts;
    p.polys = pm->polys;
    p.polyAreas = pm->areas;
    p.polyFlags = pm->flags;
    p.polyCount = pm->npolys;
    p.nvp = pm->nvp;
    p.detailMeshes = dm->meshes;
    p.detailVerts = dm->verts;
    p.detailVertsCount = dm->nverts;
    p.detailTris = dm->tris;
    p.detailTriCount = dm->ntris;
    // Detour wants these in world units, so they come from s; cfg holds the same sizes counted in
    // cells.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, pm->bmin);
    rcVcopy(p.bmax, pm->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    const bool ok = dtCreateNavMeshData(&p, &data, &size);
    // dtCreateNavMeshData has copied what it needs into data, so the Recast buffers can go on
    // success and failure alike.
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cs);
    rcFreePolyMesh(pm);
    rcFreePolyMeshDetail(dm);
    if (!ok) return false;
    out.mesh = dtAllocNavMesh();
    // The flag hands data to the mesh, which frees it along with the tile.
    out.mesh->init(data, size, DT_TILE_FREE_DATA);
    out.query = dtAllocNavMeshQuery();
    out.query->init(out.mesh, 2048);
    return true;
}

void BM_NavBuildEngine(benchmark::State& state) {
    // Build takes no level as argument, so l has to stay alive for the whole loop.
    EngineLevel l;
    int polys = 0;
    for (auto _ : state) {
        engine::NavMesh::Get().Build();
        polys = engine::NavMesh::Get().polygonCount();
    }
    state.counters["polys"] = polys;
}
BENCHMARK(BM_NavBuildEngine)->Name("navmesh-build/engine")->Unit(benchmark::kMillisecond);

void BM_NavBuildRaw(benchmark::State& state) {
    std::vector<float> v;
    std::vector<int> t;
    LevelTriangles(v, t);
    for (auto _ : state) {
        // Declared inside the loop, so freeing the previous mesh is part of the measured time.
        RawNav nav;
        benchmark::DoNotOptimize(BuildRaw(v, t, nav));
    }
}
BENCHMARK(BM_NavBuildRaw)->Name("navmesh-build/raw")->Unit(benchmark::kMillisecond);

// Start 0 goes to probe 13 and start 1 to probe 20. As 7 shares no factor with the 1000 probes,
// each is a target exactly once, and no probe is its own target.
const Vector3& Target(std::size_t i) {
    const auto& probes = TheLevel().probes;
    return probes[(i * 7 + 13) % probes.size()];
}

void BM_NavPathEngine(benchmark::State& state) {
    EngineLevel l;
    engine::NavMesh::Get().Build();
    const auto& probes = TheLevel().probes;
    engine::NavMeshPath path;
    int found = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < probes.size(); ++i)
            found += engine::NavMesh::CalculatePath(probes[i], Target(i), engine::NavMesh::kAllAreas, path);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NavPathEngine)->Name("navmesh-path/engine")->Unit(benchmark::kMicrosecond);

void BM_NavPathRaw(benchmark::State& state) {
    std::vector<float> v;
    std::vector<int> t;
    LevelTriangles(v, t);
    RawNav nav;
    BuildRaw(v, t, nav);
    dtQueryFilter filter;
    filter.setIncludeFlags(1);
    const auto& probes = TheLevel().probes;
    // Half extents of the search box. Probes sit at y = 1 above a floor at 0, within the vertical
    // reach of 2.
    const float ext[3] = {1.5f, 2.0f, 1.5f};
    std::vector<dtPolyRef> polys(512);
    std::vector<float> straight(256 * 3);
    std::vector<Vector3> corners;
    int found = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const float a[3] = {probes[i].x, probes[i].y, probes[i].z};
            const float b[3] = {Target(i).x, Target(i).y, Target(i).z};
            dtPolyRef sr = 0, er = 0;
            float sa[3], sb[3];
            nav.query->findNearestPoly(a, ext, &filter, &sr, sa);
            nav.query->findNearestPoly(b, ext, &filter, &er, sb);
            // A zero reference means no polygon lay in the box; the pair then counts as not found.
            if (!sr || !er) continue;
            int n = 0;
            // If the target can't be reached, Detour returns the way to the nearest polygon it got
            // to, so found includes partial paths.
            nav.query->findPath(sr, er, sa, sb, &filter, polys.data(), &n, 512);
            if (n == 0) continue;
            int nc = 0;
            nav.query->findStraightPath(sa, sb, polys.data(), n, straight.data(), nullptr, nullptr, &nc, 256);
            corners.clear();
            for (int k = 0; k < nc; ++k)
                corners.push_back({straight[static_cast<std::size_t>(k) * 3],
                                   straight[static_cast<std::size_t>(k) * 3 + 1],
                                   straight[static_cast<std::size_t>(k) * 3 + 2]});
            found += nc > 0;
        }
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NavPathRaw)->Name("navmesh-path/raw")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
