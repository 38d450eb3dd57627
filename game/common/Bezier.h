#pragma once
#include "engine/core/Math.h"

// Points and first derivatives of cubic and quadratic Bezier curves.
class Bezier {
public:
    Bezier() = delete;

    // Cubic: t is clamped to [0, 1].
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, const engine::Vector3& p3, float t);
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3, float t);
    // Quadratic: the point clamps t to [0, 1], the derivative does not.
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, float t);
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, float t);
};
