/*
 * Casts a fan of rays across the view angle, centred on the object's yaw, and builds a triangle
 * mesh from the points where they end. DrawFieldOfView takes the ray count from Steps and each ray
 * from ViewCast; where two neighbours disagree, FindEdge narrows down the obstacle's edge for
 * extra points. Separately, a coroutine started in Awake calls FindVisibleTargets at a fixed
 * period, whatever the drawing does.
 */
#include "game/hero/spells/AFieldOfView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"

namespace Gorvane::Unit::FieldOfView {

void AFieldOfView::Awake() {
    _viewMesh = engine::Mesh::Create("View Mesh");
    if (_viewMeshFilter) _viewMeshFilter->SetMesh(_viewMesh);
    if (gameObject().activeInHierarchy()) StartCoroutine(FindTargetsWithDelay());
    // Hides the renderer only; LateUpdate still rebuilds the mesh unless _single is set.
    if (_noDraw && _meshRenderer) _meshRenderer->SetEnabled(false);
}

engine::Routine AFieldOfView::FindTargetsWithDelay() {
    // A zero or negative period would spin within one frame.
    const float delay = std::max(_delay, 0.02f);
    for (;;) {
        co_await engine::WaitForSeconds{delay};
        FindVisibleTargets();
    }
}

void AFieldOfView::LateUpdate() {
    if (!_single) DrawFieldOfView();
}

// 0 degrees is +z and 90 is +x. A local angle gets the object's yaw added first: 30 at yaw 60
// points along +x.
engine::Vector3 AFieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += transform().eulerAngles().y;
    const float a = angleInDegrees * engine::Mathf::Deg2Rad;
    return {std::sin(a), 0, std::cos(a)};
}

ViewCastInfo AFieldOfView::ViewCast(float globalAngle) const {
    const engine::Vector3 dir = DirFromAngle(globalAngle, true);
    const engine::Vector3 from = transform().position();
    engine::RaycastHit hit;
    if (_viewRadius > 0 &&
        engine::Physics::Raycast(from, dir, hit, _viewRadius, _obstacleMask, engine::QueryTriggerInteraction::Ignore))
        return {true, hit.point, hit.distance, globalAngle};
    // A miss still yields a point, at full radius, so open directions form the cone's outer rim.
    return {false, from + dir * _viewRadius, _viewRadius, globalAngle};
}

// Halves the angle between the two rays in each pass: 1 degree apart, 4 passes leave 1/16 of a
// degree. A side that no pass lands on keeps its zero point, which AddPoint drops.
EdgeInfo AFieldOfView::FindEdge(const ViewCastInfo& min, const ViewCastInfo& max) const {
    float minAngle = min.Angelangle;
    float maxAngle = max.Angelangle;
    EdgeInfo edge;
    for (int i = 0; i < _edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2;
        const ViewCastInfo cast = ViewCast(angle);
        const bool sameSide = cast.Hit == min.Hit && std::abs(min.Distance - cast.Distance) <= _edgeDstThreshold;
        if (sameSide) {
            minAngle = angle;
            edge.PointA = cast.Point;
        } else {
            maxAngle = angle;
            edge.PointB = cast.Point;
        }
    }
    return edge;
}

int AFieldOfView::Steps() const {
    const float raw = _viewAngle * _meshResolution;
    // These checks come before the cast to int, which is undefined for NaN and for values outside
    // int's range.
    if (!std::isfinite(raw) || raw < 1) return 1;
    if (raw > static_cast<float>(kMaxSteps)) return kMaxSteps;
    return std::max(1, static_cast<int>(std::nearbyint(raw)));
}

void AFieldOfView::AddPoint(const engine::Vector3& p) {
    if (p != engine::Vector3{0, 0, 0}) _viewPoints.push_back(p);
}

void AFieldOfView::DrawFieldOfView() {
    if (!_viewMesh) return;
    const int steps = Steps();
    const float stepAngle = _viewAngle / static_cast<float>(steps);
    const float yaw = transform().eulerAngles().y;
    _viewPoints.clear();
    ViewCastInfo previous;
    for (int i = 0; i <= steps; ++i) {
        const float angle = yaw - _viewAngle / 2 + stepAngle * static_cast<float>(i);
        const ViewCastInfo cast = ViewCast(angle);
        if (i > 0) {
            const bool edgeExceeded = std::abs(previous.Distance - cast.Distance) > _edgeDstThreshold;
            // Two hits also need an edge search when their distances jump: 2 and 3 differ by more
            // than a threshold of 0.5.
            if (previous.Hit != cast.Hit || (previous.Hit && cast.Hit && edgeExceeded)) {
                const EdgeInfo edge = FindEdge(previous, cast);
                AddPoint(edge.PointA);
                AddPoint(edge.PointB);
            }
        }
        _viewPoints.push_back(cast.Point);
        previous = cast;
    }

    const std::size_t points = _viewPoints.size();
    const std::size_t count = points + 1;
    std::vector<engine::Vector3> vertices(count);
    std::vector<engine::Vector2> uvs(count);
    // Steps is at least 1, so there are at least two points and count is 3 or more; the unsigned
    // count - 2 can not wrap.
    std::vector<int> triangles((count - 2) * 3);
    vertices[0] = {0, 0, 0};
    uvs[0] = {0.5f, 0};
    const engine::Transform& t = transform();
    for (std::size_t k = 1; k < count; ++k) {
        // Mesh vertices are local, so each world point is converted first and then shifted along
        // local z by _maskCutawayDst.
        vertices[k] = t.InverseTransformPoint(_viewPoints[k - 1]) + engine::Vector3{0, 0, _maskCutawayDst};
        uvs[k] = {static_cast<float>(k - 1) / static_cast<float>(points), 1};
    }
    for (std::size_t k = 0; k + 2 < count; ++k) {
        // Every triangle shares the apex: four vertices give (0, 1, 2) and (0, 2, 3).
        triangles[k * 3] = 0;
        triangles[k * 3 + 1] = static_cast<int>(k + 1);
        triangles[k * 3 + 2] = static_cast<int>(k + 2);
    }
    _viewMesh->Clear();
    _viewMesh->SetVertices(std::move(vertices));
    _viewMesh->SetTriangles(std::move(triangles));
    _viewMesh->SetUVs(std::move(uvs));
    _viewMesh->RecalculateNormals();
}

}  // namespace Gorvane::Unit::FieldOfView
