#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Gorvane::Unit {

// Steers its object's navigation agent to a target; it leaves its parent when created so the
// agent moves on its own.
class PathFinder : public engine::Behaviour {
public:
    void SetTarget(const engine::Ptr<engine::Transform>& target);
    void SetTarget(const engine::Vector3& point);

    void Awake() override;

private:
    engine::Ptr<engine::NavMeshAgent> _agent;
};

}  // namespace Gorvane::Unit
