#pragma once
#include "engine/core/Math.h"

namespace Quarn::Extentions {

// Numeric, angle and screen helpers. Degenerate input (an empty range, a zero radius, a point to
// itself) gives a defined result rather than a NaN.
class MathfEx {
public:
    // Launch velocity that lands a projectile from `from` at `to` when launched `angleInDegrees`
    // above the horizontal under the physics gravity; zero when no such launch exists.
    static engine::Vector3 GetBallisticVelocityFromTo(const engine::Vector3& from, const engine::Vector3& to,
                                                      float angleInDegrees);
    static float GetScreenPercentDistance(const engine::Vector3& a, const engine::Vector3& b);
    static engine::Vector2 NormalizeScreenPosition(const engine::Vector2& screenPos);
    static float NormalizeTo01(float value, float min, float max);
    static float InverseFloat01(float value);
    static float InverseFloat(float value, float min, float max);
    static float Angle(const engine::Vector2& a, const engine::Vector2& b);
    static float Angle360(const engine::Vector2& center, const engine::Vector2& b);
    static float Angle360(const engine::Vector3& center, const engine::Vector3& b);
    static engine::Vector2 Vector3ToVector2(const engine::Vector3& v) { return {v.x, v.z}; }
    static engine::Vector3 Vector2ToVector3(const engine::Vector2& v, float y) { return {v.x, y, v.y}; }
    static engine::Vector3 LookDirection(const engine::Vector3& from, const engine::Vector3& to) {
        return to - from;
    }
    static engine::Vector3 LookDirectionNormalized(const engine::Vector3& from, const engine::Vector3& to);
    static engine::Vector3 LookDirectionXZ(const engine::Vector3& from, const engine::Vector3& to) {
        return {to.x - from.x, 0, to.z - from.z};
    }
    static float GetDistanceAlongCircle(float radius) { return radius * 6.2831855f; }
    static float DistanceToAngle(float dist, float circleRadius);
    static float DistanceXZ(const engine::Vector3& a, const engine::Vector3& b);
    static float DotXZ(const engine::Vector3& a, const engine::Vector3& b) { return a.x * b.x + a.z * b.z; }
    static float Dot01(const engine::Vector3& a, const engine::Vector3& b);
    static engine::Vector3 MultVectors(const engine::Vector3& a, const engine::Vector3& b) { return a * b; }
    static engine::Vector3 MultVectorsAxes(const engine::Vector3& a, const engine::Vector3& b) {
        return a * b;
    }
    // Both forms truncate toward minus infinity: 2.56 with 1 digit is 2.5, -2.51 is -2.6.
    static float RoundNumber(float value, int decimalDigits);
    static double RoundNumber(double value, int decimalDigits);
    // number / 1000^pairsOfZero3, with pairsOfZero3 = floor(log10(number)) / 3; a number that is not
    // positive and finite comes back unchanged with 0.
    static double GetShortNumber(double number, int& pairsOfZero3);
    static float GetShortNumber(float number, int& pairsOfZero3);

    // clamp that tolerates a reversed range (std::clamp does not).
    static float SafeClamp(float v, float lo, float hi);
};

}  // namespace Quarn::Extentions
