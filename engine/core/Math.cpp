/*
 * Builds the rotation, direction and colour helpers on glm, taking and returning angles in degrees
 * while computing in radians. Euler composes three AngleAxis turns and EulerAngles undoes exactly
 * that product, so the two must change together. RotateTowards steps by the quaternion Angle, and
 * FromToRotation relies on Normalized returning exact zero for tiny vectors.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-12f) return kIdentity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / len);
}

Quaternion Euler(const Vector3& d) {
    // A quaternion product applies its right factor first, so z turns first and y last.
    return AngleAxis(d.y, Vec3::up) * AngleAxis(d.x, Vec3::right) * AngleAxis(d.z, Vec3::forward);
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Y * X * Z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.9999999f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 degrees up or down, y and z turn about the same line and only their
        // combination is known. It all goes to y: angles 90, 30, 10 come back as 90, 20, 0.
        x = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        // fmod keeps the sign, so -30 becomes 330. A tiny negative plus 360 can round to 360
        // itself, which the return turns into 0.
        if (r < 0) r += 360.0f;
        return r >= 360.0f ? 0.0f : r;
    };
    return {wrap(x * Mathf::Rad2Deg), wrap(y * Mathf::Rad2Deg), wrap(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float flen = glm::length(forward);
    if (flen < 1e-9f) return kIdentity;
    const Vector3 z = forward / flen;
    Vector3 x = glm::cross(up, z);
    // When up is parallel to forward the cross product vanishes. World up stands in, or world
    // forward if the view direction is itself nearly vertical.
    if (glm::length(x) < 1e-9f) x = glm::cross(std::abs(z.y) < 0.99f ? Vec3::up : Vec3::forward, z);
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    if (glm::length(a) == 0 || glm::length(b) == 0) return kIdentity;
    const float d = glm::dot(a, b);
    if (d > 0.999999f) return kIdentity;
    // Opposite vectors have no cross product to serve as axis, so a half turn about some
    // perpendicular is used, with a second candidate in case a lies along right.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vec3::right, a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(a, b);
    // Normalising (1 + cos, sin * axis) gives the half-angle quaternion without trigonometry. At
    // 90 degrees d is 0, and w becomes 0.707, the cosine of 45.
    return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the abs. The min keeps rounding from pushing acos out
    // of its domain.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids a division by zero, and lands exactly on the target once Angle reads the gap as zero.
    if (angle == 0.0f) return to;
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

Vector3 Normalized(const Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3{0, 0, 0};
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float a = Angle(from, to);
    // Positive when the cross product points along the axis: from forward to right about up is
    // +90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
    const Vector3 d = target - cur;
    const float len = glm::length(d);
    if (len <= maxDelta || len == 0.0f) return target;
    return cur + d / len * maxDelta;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength && len > 0 ? v / len * maxLength : v;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    const float n2 = glm::dot(normal, normal);
    if (n2 < Mathf::Epsilon) return v;
    // Dividing by the squared length means the normal need not be a unit vector.
    return v - normal * (glm::dot(v, normal) / n2);
}

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

}  // namespace engine
