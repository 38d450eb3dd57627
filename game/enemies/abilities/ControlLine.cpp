/*
 * Draws a curve between two points through a line renderer, raising the inner control points as
 * the ends come closer than the given length. The static helpers work out that length and the
 * rise.
 */
#include "game/enemies/abilities/ControlLine.h"

#include <algorithm>

#include "engine/render/LineRenderers.h"
#include "game/common/Bezier.h"

namespace Gorvane::Unit::Characters::Spell {

namespace {
constexpr int kMaxSegments = 256;  // a line is drawn every frame: a bad value must not cost more
}  // namespace

float ControlLine::TrailLength(float distance, float multiply) {
    // With multiply 1.5, distance 10 gives 15, distance 5 gives 1 + 6.5 * 0.5 = 4.25, and distance
    // 0 gives 1.
    return 1 + (distance * multiply - 1) * std::min(distance / 10, 1.0f);
}

float ControlLine::Sag(float distance, float length) {
    // Written as a negation so that NaN is turned away along with zero and negative lengths,
    // before the division.
    if (!(length > 0)) return 0;
    // Length 4 over distance 1 gives 2 * 0.75 = 1.5; from distance 4 on it is 0.
    return length / 2 * (1 - std::clamp(distance / length, 0.0f, 1.0f));
}

void ControlLine::DrawLine(const engine::Vector3& startPoint, const engine::Vector3& endPoint, float lenght) {
    if (!_lineRenderer) return;
    // The lower bound of 1 also keeps the division for t below from dividing by zero.
    const int segments = std::clamp(_lineSegments, 1, kMaxSegments);
    const engine::Vector3 lift = engine::Vec3::up * Sag(engine::Distance(startPoint, endPoint), lenght);
    // A line of n segments has n + 1 points: the default 10 gives 11, with t running 0, 0.1 and so
    // on to 1.
    _lineRenderer->SetPositionCount(segments + 1);
    for (int k = 0; k <= segments; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(segments);
        _lineRenderer->SetPosition(
            k, Bezier::GetPoint(startPoint, startPoint + lift, endPoint + lift, endPoint, t));
    }
}

void ControlLine::DeleteLine() {
    if (_lineRenderer) _lineRenderer->SetPositionCount(0);
}

}  // namespace Gorvane::Unit::Characters::Spell
