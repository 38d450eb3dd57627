#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// The corners of a path over the navigation mesh, start and end included.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    float Length() const;
};

struct NavMeshHit {
    Vector3 position{0, 0, 0};
    float distance = 0;
    bool hit = false;
};

}  // namespace engine
