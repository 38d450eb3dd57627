/*
 * Passes a transform's position or a point on to the object's navigation agent as its destination.
 */
#include "game/hero/PathFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace Gorvane::Unit {

void PathFinder::Awake() {
    _agent = GetComponent<engine::NavMeshAgent>();
    transform().SetParent(nullptr, true);
}

void PathFinder::SetTarget(const engine::Ptr<engine::Transform>& target) {
    // Read once: a target that moves later needs another call.
    if (target) SetTarget(target->position());
}

void PathFinder::SetTarget(const engine::Vector3& point) {
    if (_agent) _agent->SetDestination(point);
}

}  // namespace Gorvane::Unit
