/*
 * Weighs the control points by powers of t and of u = 1 - t to get a point on the curve, or weighs
 * their differences to get its derivative.
 */
#include "game/common/Bezier.h"

using engine::Vector3;

Vector3 Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                         float t) {
    t = engine::Mathf::Clamp01(t);
    const float u = 1 - t;
    // The weights add up to 1: t = 0.5 gives 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vector3 Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                   float t) {
    t = engine::Mathf::Clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

Vector3 Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    t = engine::Mathf::Clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    // Outside [0, 1] this goes on linearly, while GetPoint stays at an end point.
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}
