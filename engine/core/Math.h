/*
 * Names the glm types for the engine and adds helpers in the same units throughout: small scalar
 * functions inline, larger rotation and vector functions in Math.cpp. The Lerp functions clamp t
 * to 0..1, while the LerpUnclamped ones extrapolate beyond the ends.
 */
#pragma once
// Vector, quaternion and colour types with the helpers game code expects. Left-handed convention:
// +X right, +Y up, +Z forward; Euler angles in degrees applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Defaults to opaque white. Components are not clamped, so values outside 0..1 are kept.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Slightly warm rather than pure yellow: green is 235/255 and blue 4/255.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
};

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
}  // namespace Vec3

// Components are given w first, so this is w = 1 with no rotation axis.
inline const Quaternion kIdentity{1, 0, 0, 0};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the rounding step at 1: adding it to 1 changes nothing. It only
// suits tests against zero.
inline constexpr float Epsilon = 1.17549435e-38f;

// lo must not exceed hi; std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Also works for descending ranges: from 10 to 0, the value 2.5 gives 0.75. Equal ends give 0
// instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// Lands exactly on the target instead of overshooting: from 10 towards 4 by 3 gives 7, then 4.
inline float MoveTowards(float cur, float target, float maxDelta) {
    return std::abs(target - cur) <= maxDelta ? target : cur + std::copysign(maxDelta, target - cur);
}
// The tolerance is a millionth of the larger magnitude, so 1000000 matches 1000000.5. Against zero
// it shrinks with the other value, so 1e-6 does not match 0.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}
// floor rather than truncation wraps negatives upward: -30 with length 360 gives 330. The clamp
// absorbs rounding error, and length must be positive.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Folds a repeat of twice the length: t = 5 with length 3 gives 3 - |5 - 3| = 1.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}
// Shortest signed turn, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
}  // namespace Mathf

// Quaternion from Euler angles in degrees (Z, then X, then Y).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
// The axis may have any length; a near-zero one gives the identity.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
// Only directions matter, not lengths. The identity comes back if either vector is near zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Stops at `to` rather than turning past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
// Unsigned, 0 to 180 degrees.
float Angle(const Quaternion& a, const Quaternion& b);

// Unsigned, 0 to 180 degrees; 0 if either vector is near zero.
float Angle(const Vector3& from, const Vector3& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Normalized(const Vector3& v);  // zero for a (near) zero vector
Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
inline float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

}  // namespace engine
