/*
 * Computes ranges, angles, distances, screen fractions and shortened numbers without keeping any
 * state. NormalizeTo01 and InverseFloat go through SafeClamp and so accept reversed bounds. The
 * Angle360 forms build on Angle, turning its signed result into one from 0 up to, but not
 * including, 360.
 */
#include "toolkit/math/MathfEx.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"

namespace Quarn::Extentions {

float MathfEx::SafeClamp(float v, float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::clamp(v, lo, hi);
}

// Splits the path into horizontal distance d and height h. With gravity -10, d = 10, h = 0 and 45
// degrees, the root is taken of -1000 / -10 = 100, so the speed is 10.
engine::Vector3 MathfEx::GetBallisticVelocityFromTo(const engine::Vector3& from, const engine::Vector3& to,
                                                    float angleInDegrees) {
    const float theta = angleInDegrees * engine::Mathf::PI / 180.0f;
    const float g = engine::Physics::gravity().y;
    const engine::Vector3 offset{to.x - from.x, 0, to.z - from.z};
    const float d = glm::length(offset);
    const float h = to.y - from.y;
    // With no horizontal offset there is no heading to look along, so the identity rotation stands
    // in.
    const engine::Quaternion look =
        d > 1e-6f ? engine::LookRotation(offset, engine::Vec3::up) : engine::kIdentity;
    const engine::Vector3 direction =
        look * (engine::AngleAxis(-angleInDegrees, engine::Vec3::right) * engine::Vec3::forward);
    const float cosT = std::cos(theta);
    const float speed = std::sqrt(std::abs(d * d * g / (cosT * cosT * 2.0f * (h - d * std::tan(theta)))));
    // Identical points give 0 / 0 above, which is not finite.
    if (!std::isfinite(speed)) return engine::Vec3::zero;
    return speed * direction;
}

// Each axis is divided by its own screen size, so opposite corners are about 1.414 apart; z is
// ignored.
float MathfEx::GetScreenPercentDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return 0;
    return glm::length(engine::Vector2{(a.x - b.x) / w, (a.y - b.y) / h});
}

engine::Vector2 MathfEx::NormalizeScreenPosition(const engine::Vector2& screenPos) {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return {0, 0};
    return {screenPos.x / w, screenPos.y / h};
}

// A reversed range works: 2 between 10 and 0 gives (2 - 10) / (0 - 10) = 0.8.
float MathfEx::NormalizeTo01(float value, float min, float max) {
    if (max == min) return 0;  // an empty range
    return (SafeClamp(value, min, max) - min) / (max - min);
}

float MathfEx::InverseFloat01(float value) {
    return 1.0f - engine::Mathf::Clamp01(value);
}

// Mirrors the value inside its range: 2 in the range 1 to 5 becomes 5 - 2 + 1 = 4.
float MathfEx::InverseFloat(float value, float min, float max) {
    return max - SafeClamp(value, min, max) + min;
}

// Degrees from the +x axis, negative when b is below a: straight down is -90, straight left is
// 180.
float MathfEx::Angle(const engine::Vector2& a, const engine::Vector2& b) {
    const engine::Vector2 dir = b - a;
    const float len = glm::length(dir);  // the +x axis has length 1
    if (len < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    const float cosA = engine::Mathf::Clamp(dir.x / len, -1.0f, 1.0f);
    const float angle = std::acos(cosA) * engine::Mathf::Rad2Deg;
    return b.y < a.y ? -angle : angle;
}

float MathfEx::Angle360(const engine::Vector2& center, const engine::Vector2& b) {
    const float a = Angle(center, b);
    if (a >= 0) return a;
    const float out = 360.0f - std::abs(a);
    // A tiny negative angle such as -0.000001 rounds to exactly 360 in float and is folded back to
    // 0.
    return out >= 360.0f ? 0.0f : out;
}

float MathfEx::Angle360(const engine::Vector3& center, const engine::Vector3& b) {
    return Angle360(Vector3ToVector2(center), Vector3ToVector2(b));
}

engine::Vector3 MathfEx::LookDirectionNormalized(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 d = to - from;
    const float len = glm::length(d);
    return len > 1e-5f ? d / len : engine::Vec3::zero;
}

// The result is not wrapped: an arc of two circumferences gives 720.
float MathfEx::DistanceToAngle(float dist, float circleRadius) {
    const float circle = circleRadius * 6.2831855f;
    if (circle == 0) return 0;
    return dist / circle * 360.0f;
}

float MathfEx::DistanceXZ(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2{a.x - b.x, a.z - b.z});
}

// For unit vectors, opposite gives 0, perpendicular 0.5 and equal 1; products outside -1 to 1 are
// clamped.
float MathfEx::Dot01(const engine::Vector3& a, const engine::Vector3& b) {
    return (engine::Mathf::Clamp(glm::dot(a, b), -1.0f, 1.0f) + 1.0f) / 2.0f;
}

float MathfEx::RoundNumber(float value, int decimalDigits) {
    const float scale = std::pow(10.0f, static_cast<float>(decimalDigits));
    if (!std::isfinite(scale) || scale == 0) return value;
    const float out = std::floor(value * scale) / scale;
    return std::isfinite(out) ? out : value;
}

double MathfEx::RoundNumber(double value, int decimalDigits) {
    // Zero or negative digits return the value as it is, while the float form still floors: with 0
    // digits 2.7 stays 2.7 here and becomes 2 there.
    if (decimalDigits <= 0) return value;
    const double scale = std::pow(10.0, decimalDigits);
    if (!std::isfinite(scale)) return value;
    const double out = std::floor(value * scale) / scale;
    return std::isfinite(out) ? out : value;
}

// 1250000 has a log10 of about 6.1, so the count is 2 and the result 1.25. Below 0.001 the count
// turns negative: 0.0005 gives 0.5 with -1.
double MathfEx::GetShortNumber(double number, int& pairsOfZero3) {
    pairsOfZero3 = 0;
    if (!(number > 0) || !std::isfinite(number)) return number;
    pairsOfZero3 = static_cast<int>(std::floor(std::log10(number))) / 3;
    return number / std::pow(10.0, 3 * pairsOfZero3);
}

float MathfEx::GetShortNumber(float number, int& pairsOfZero3) {
    return static_cast<float>(GetShortNumber(static_cast<double>(number), pairsOfZero3));
}

}  // namespace Quarn::Extentions
