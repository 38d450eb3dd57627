/*
 * Moves an object along the corners of a path found by NavMesh. SetDestination fills the path and
 * picks the first corner to walk to; NavMesh then calls Tick each frame, which works out a speed,
 * advances through the corners and writes the transform. The agent is registered with NavMesh only
 * while enabled. Speed is not stored separately: Tick reads it back from the length of the
 * velocity, so zeroing the velocity makes the agent accelerate from rest.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void NavMeshAgent::OnEnable() {
    NavMesh::Get().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // Uses Find because the world may already be gone here. The path is kept, so an agent enabled
    // again walks on.
    if (NavMesh* nm = NavMesh::Find()) nm->RemoveAgent(*this);
    _velocity = Vector3{0, 0, 0};
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavMesh& nm = NavMesh::Get();
    nm.EnsureBuilt();
    const char* problem = nullptr;
    PathResult result = PathResult::NoMesh;
    if (!isActiveAndEnabled()) {
        problem = "is not active";
    } else if (!Finite(target)) {
        problem = "was given a destination that is not finite";
    } else {
        // Writes straight into the current path, so a failed search has already lost the old one;
        // ResetPath below brings the other fields in line.
        result = nm.FindPath(transform().position(), target, _path);
        if (result == PathResult::NoMesh) problem = "has no navigation mesh to walk on";
        if (result == PathResult::StartOffMesh) problem = "is not on the navigation mesh";
        if (result == PathResult::EndOffMesh) problem = "was given a destination off the navigation mesh";
        if (result == PathResult::Found && _path.corners.empty()) problem = "found no path";
    }
    if (problem) {
        // One line per run of failures: callers retry every step.
        if (!_warnedOffMesh)
            Debug::LogWarning("NavMeshAgent on '{}' {}; SetDestination ignored", gameObject().name(),
                              problem);
        _warnedOffMesh = true;
        ResetPath();
        return false;
    }
    _warnedOffMesh = false;
    // The last corner rather than the target: it is snapped to the mesh, and on a partial path it
    // is the reachable end.
    _destination = _path.corners.back();
    // Corner 0 is where the path starts, so walking begins toward corner 1 unless there is just
    // one.
    _corner = _path.corners.size() > 1 ? 1 : 0;
    _hasPath = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!_hasPath || _corner >= _path.corners.size()) return 0;
    float d = Distance(transform().position(), _path.corners[_corner]);
    for (std::size_t i = _corner + 1; i < _path.corners.size(); ++i)
        d += Distance(_path.corners[i - 1], _path.corners[i]);
    return d;
}

Vector3 NavMeshAgent::steeringTarget() const {
    return _hasPath && _corner < _path.corners.size() ? _path.corners[_corner] : transform().position();
}

void NavMeshAgent::ResetPath() {
    _path.ClearCorners();
    _hasPath = false;
    _corner = 1;
    _velocity = Vector3{0, 0, 0};
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMesh& nm = NavMesh::Get();
    nm.EnsureBuilt();
    Vector3 on;
    // The finite check comes first so that NaN or infinity never reaches the mesh query. On
    // failure the position and path are unchanged.
    if (!Finite(position) ||
        !nm.Nearest(position, Vector3{_radius * 2 + 0.5f, _height, _radius * 2 + 0.5f}, on)) {
        Debug::LogWarning("NavMeshAgent on '{}': Warp target is off the navigation mesh",
                          gameObject().name());
        return false;
    }
    ResetPath();
    transform().SetPosition(on);
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavMesh* nm = NavMesh::Find();
    Vector3 on;
    return nm && nm->Nearest(transform().position(), Vector3{_radius, _height * 0.5f, _radius}, on);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    _isStopped = stopped;
    if (stopped) _velocity = Vector3{0, 0, 0};
}

void NavMeshAgent::Tick(float dt) {
    if (!_hasPath || _isStopped || dt <= 0) {
        _velocity = Vector3{0, 0, 0};
        return;
    }
    Transform& t = transform();
    const Vector3 start = t.position();
    const float remaining = remainingDistance();
    const float left = remaining - _stoppingDistance;
    // Arrival leaves the path in place, so hasPath stays true until ResetPath or a failed
    // SetDestination.
    if (left <= 1e-4f) {
        _velocity = Vector3{0, 0, 0};
        return;
    }
    float limit = _speed;
    // The highest speed from which the agent can still stop in the distance left, v = sqrt(2as).
    // At acceleration 8, 1 unit left allows 4, above the default speed of 3.5; 0.25 left allows 2.
    if (_autoBraking && _acceleration > 0) limit = std::min(limit, std::sqrt(2 * _acceleration * left));
    const float current = Mathf::MoveTowards(glm::length(_velocity), limit, _acceleration * dt);
    float travel = std::min(current * dt, left);
    Vector3 pos = start;
    // One frame may pass several corners: with 0.5 to travel and a corner 0.2 away, the remaining
    // 0.3 goes toward the next. A corner at distance 0 takes the first branch, so the division
    // below never sees zero.
    while (travel > 0 && _corner < _path.corners.size()) {
        const Vector3 to = _path.corners[_corner] - pos;
        const float d = glm::length(to);
        if (d <= travel) {
            pos = _path.corners[_corner];
            travel -= d;
            ++_corner;
        } else {
            pos += to * (travel / d);
            travel = 0;
        }
    }
    const Vector3 moved = pos - start;
    _velocity = Normalized(moved) * current;
    if (_updatePosition) t.SetPosition(pos);
    const Vector3 flat{moved.x, 0, moved.z};
    // Turns about the vertical only, by at most the angular speed times dt, and skips moves too
    // short to give a direction.
    if (_updateRotation && glm::dot(flat, flat) > 1e-10f)
        t.SetRotation(RotateTowards(t.rotation(), LookRotation(flat), _angularSpeed * dt));
}

}  // namespace engine
