#include "game/hero/spells/AttackFieldOfView.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace Gorvane::Unit::FieldOfView {

bool AttackFieldOfView::CheckPoint(const engine::Vector3& point) const {
    const engine::Transform& t = transform();
    const engine::Vector3 from = t.position();
    const engine::Vector3 offset = point - from;
    const float distance = glm::length(offset);
    const engine::Vector3 dir = distance > 1e-5f ? offset / distance : engine::Vector3{0, 0, 0};
    const engine::Vector3 forward = t.forward();
    float angle = 0;
    const float norms = std::sqrt(glm::dot(forward, forward) * glm::dot(dir, dir));
    if (norms >= 1e-15f) angle = std::acos(std::clamp(glm::dot(forward, dir) / norms, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    // A point on the rim comes out a hair inside or outside by rounding: the rim is outside.
    if (!(angle < _viewAngle / 2 - kRimTolerance)) return false;
    // A point on the cone's own spot has no ray to block.
    if (distance <= 1e-5f) return true;
    return !engine::Physics::Raycast(from, dir, distance, _obstacleMask, engine::QueryTriggerInteraction::Ignore);
}

}  // namespace Gorvane::Unit::FieldOfView
