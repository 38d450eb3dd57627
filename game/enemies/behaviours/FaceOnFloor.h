#pragma once
#include "engine/core/Transform.h"

namespace Gorvane::Unit::Characters {

// Turns a walking body toward a point at its own height. The pushes go along its forward: a
// forward pitched toward a target above or below drives the body into the floor (or lifts it off),
// and a pitched body tips its capsule into the ground.
inline void FaceOnFloor(engine::Transform& body, const engine::Vector3& point) {
    const engine::Vector3 from = body.position();
    const engine::Vector3 level(point.x, from.y, point.z);
    constexpr float kMinSqr = 1e-6f;
    const engine::Vector3 d = level - from;
    // Straight above or below: no way to turn, the body keeps its heading.
    if (d.x * d.x + d.z * d.z < kMinSqr) return;
    body.LookAt(level);
}

}  // namespace Gorvane::Unit::Characters
