/*
 * Moves a transform along waypoints by tweening a single number, the fraction of the path's
 * length, from 0 to 1. MakePath checks the request and ties a getter and a setter to one shared
 * shape: the getter builds it from where the transform stands, and the setter then turns each
 * fraction into a position. TweenPathShape measures the path once, in samples, and uses that table
 * to map distance back to a point. The getter must therefore run before the setter has any effect.
 */
#include "engine/tween/PathTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSetup.h"

namespace engine {

namespace {

// False for NaN and infinity in any component.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Tween MakePath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
               bool local, const char* what) {
    if (waypoints.empty()) {
        Debug::LogWarning("{0}: a path needs at least one waypoint; the tween was not started", what);
        return {};
    }
    // One NaN would spread through the running sum of lengths and spoil every later sample, so the
    // whole path is refused here.
    if (!std::all_of(waypoints.begin(), waypoints.end(), Finite)) {
        Debug::LogWarning("{0}: a waypoint is not a finite point; the tween was not started", what);
        return {};
    }
    if (!detail::CheckTweenRequest(&t, duration, what)) return {};

    // The shape is known once the tween starts and reads where the transform stands.
    auto shape = std::make_shared<std::unique_ptr<TweenPathShape>>();
    Transform* target = &t;
    // The getter is used for its side effect: it puts the current position in front of the
    // waypoints and stores the shape, then reports fraction 0 as the start value. The outer
    // shared_ptr lets the setter see a shape that does not exist yet when both lambdas are made.
    auto getter = [shape, target, local, type, resolution, points = std::move(waypoints)]() {
        std::vector<Vector3> path;
        path.reserve(points.size() + 1);
        path.push_back(local ? target->localPosition() : target->position());
        path.insert(path.end(), points.begin(), points.end());
        *shape = std::make_unique<TweenPathShape>(std::move(path), type, resolution);
        return 0.0f;
    };
    auto setter = [shape, target, local](float fraction) {
        if (!*shape) return;
        const Vector3 p = (*shape)->At(fraction);
        if (local)
            target->SetLocalPosition(p);
        else
            target->SetPosition(p);
    };
    // The tweened value is a fraction, so the end is 1 whatever the path's size. An ease that
    // overshoots past 1 does not leave the path, because At clamps.
    return Tweens::To(&t, std::move(getter), std::move(setter), 1.0f, duration);
}

}  // namespace

TweenPathShape::TweenPathShape(std::vector<Vector3> points, PathType type, int resolution)
    : _type(type), _resolution(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    // Repeated points make segments of no length, which would only stall the object.
    for (const Vector3& p : points)
        if (_points.empty() || p != _points.back()) _points.push_back(p);
    // With fewer than two distinct points _lengths stays empty, Length() is 0 and At returns the
    // single point.
    if (_points.size() < 2) return;
    const std::size_t segments = _points.size() - 1;
    // One entry per sample plus the leading 0: three points at resolution 10 give 2 * 10 + 1 = 21
    // entries.
    _lengths.reserve(segments * static_cast<std::size_t>(_resolution) + 1);
    _lengths.push_back(0);
    Vector3 previous = _points.front();
    for (std::size_t i = 0; i < segments; ++i)
        for (int k = 1; k <= _resolution; ++k) {
            const Vector3 p = OnSegment(i, static_cast<float>(k) / static_cast<float>(_resolution));
            // Adds the straight distance between samples, so a curve's length is an approximation
            // that gets closer as the resolution rises.
            _lengths.push_back(_lengths.back() + Distance(previous, p));
            previous = p;
        }
}

// Needs segment + 1 to be a valid point index. On both path types s = 0 gives exactly the
// segment's first point and s = 1 its second, so neighbouring segments join without a gap.
Vector3 TweenPathShape::OnSegment(std::size_t segment, float s) const {
    const Vector3& p1 = _points[segment];
    const Vector3& p2 = _points[segment + 1];
    if (_type == PathType::Linear) return p1 + (p2 - p1) * s;
    // The ends are continued by mirroring their neighbours, so the curve leaves and meets them straight.
    const Vector3 p0 = segment > 0 ? _points[segment - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = segment + 2 < _points.size() ? _points[segment + 2] : p2 * 2.0f - p1;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

Vector3 TweenPathShape::At(float fraction) const {
    if (_points.empty()) return Vector3(0);
    // Written as a negated comparison so that a NaN length also ends here.
    if (_lengths.size() < 2 || !(Length() > 0)) return _points.front();
    const float distance = Mathf::Clamp01(fraction) * Length();
    // The first sample at or past the distance; the point lies between it and the one before.
    const auto it = std::lower_bound(_lengths.begin() + 1, _lengths.end(), distance);
    // The search starts at the second entry, so sample is at least 1 and sample - 1 below is a
    // valid index, even at distance 0.
    const std::size_t sample = it == _lengths.end() ? _lengths.size() - 1
                                                    : static_cast<std::size_t>(it - _lengths.begin());
    const float before = _lengths[sample - 1];
    const float span = _lengths[sample] - before;
    const float inSample = span > 0 ? (distance - before) / span : 0.0f;
    // Undoes the i * resolution + k layout. For a linear path with lengths 0, 2, 6 and fraction
    // 0.5, the distance is 3, sample is 2 and inSample is (3 - 2) / 4 = 0.25, which gives segment
    // 1 at s = 0.25.
    const std::size_t segment = (sample - 1) / static_cast<std::size_t>(_resolution);
    const float step = static_cast<float>((sample - 1) % static_cast<std::size_t>(_resolution));
    return OnSegment(segment, (step + inSample) / static_cast<float>(_resolution));
}

Tween TweenPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
    return MakePath(t, std::move(waypoints), duration, type, resolution, false, "TweenPath");
}

Tween TweenLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type,
                     int resolution) {
    return MakePath(t, std::move(waypoints), duration, type, resolution, true, "TweenLocalPath");
}

}  // namespace engine
