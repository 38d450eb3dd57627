#pragma once
#include "engine/core/DenseList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Walks its object along paths over the navigation mesh, every frame after Update: accelerates to
// its speed, turns toward where it goes, brakes into the stopping distance.
class NavMeshAgent final : public Behaviour {
public:
    // False (with a warning) when the agent or the destination is off the mesh; the old path is dropped.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return _destination; }
    bool hasPath() const { return _hasPath; }
    bool pathPending() const { return false; }  // paths are found at once
    const NavMeshPath& path() const { return _path; }
    NavMeshPathStatus pathStatus() const { return _path.status; }
    // Distance left along the path; 0 without one.
    float remainingDistance() const;
    void ResetPath();
    // Puts the agent at the nearest point of the mesh, dropping its path; false when off the mesh.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const;
    const Vector3& velocity() const { return _velocity; }
    Vector3 steeringTarget() const;

    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped);
    void Stop() { SetIsStopped(true); }
    void Resume() { SetIsStopped(false); }

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(0.0f, speed); }
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float a) { _acceleration = std::max(0.0f, a); }
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degrees) { _angularSpeed = std::max(0.0f, degrees); }
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float d) { _stoppingDistance = std::max(0.0f, d); }
    bool autoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool b) { _autoBraking = b; }
    bool updatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool u) { _updatePosition = u; }
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool u) { _updateRotation = u; }

    void OnEnable() override;
    void OnDisable() override;
    // One frame of movement (called by the navigation system).
    void Tick(float dt);

    template <class V>
    void Fields(V& v) {
        v("speed", _speed);
        v("angularSpeed", _angularSpeed);
        v("acceleration", _acceleration);
        v("stoppingDistance", _stoppingDistance);
        v("autoBraking", _autoBraking);
        v("radius", _radius);
        v("height", _height);
    }

private:
    friend DenseSlot& DenseSlotOf(NavMeshAgent& a, DefaultDenseTag) { return a._slot; }

    DenseSlot _slot;  // its place among the navigation mesh's agents
    float _speed = 3.5f;
    float _angularSpeed = 120;
    float _acceleration = 8;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    float _radius = 0.5f;
    float _height = 2;
    bool _updatePosition = true, _updateRotation = true;

    Vector3 _destination{0, 0, 0};
    NavMeshPath _path;
    std::size_t _corner = 1;  // the corner walked toward
    bool _hasPath = false;
    bool _isStopped = false;
    bool _warnedOffMesh = false;
    Vector3 _velocity{0, 0, 0};
};

}  // namespace engine
