#pragma once
// Tweens along a path of waypoints. The path starts where the transform stands when the tween starts
// (after its delay) and runs through every waypoint in order; the tween's time is spread over the path's
// length, so with a linear ease the object moves at one speed over long and short segments alike.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

enum class PathType : std::uint8_t {
    Linear = 0,      // straight lines between the points
    CatmullRom = 1,  // a smooth curve through every point
};

// `resolution`: samples per segment used to measure a curved path (at least 1; straight lines are exact).
Tween TweenPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                int resolution = 10);
Tween TweenLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                     PathType type = PathType::Linear, int resolution = 10);

// The path through `points` as the tweens above follow it: a point at a fraction of its length.
class TweenPathShape {
public:
    TweenPathShape(std::vector<Vector3> points, PathType type, int resolution);

    // The point at `fraction` (clamped to 0..1) of the path's length.
    Vector3 At(float fraction) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

private:
    // The point at parameter `s` of segment `segment` (0..1 inside it).
    Vector3 OnSegment(std::size_t segment, float s) const;

    std::vector<Vector3> _points;
    PathType _type;
    int _resolution;
    // Length from the start to each sample: sample k of segment i is at i * resolution + k.
    std::vector<float> _lengths;
};

}  // namespace engine
