#include "engine/physics/detail/ShapeOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

// Gaps closer to zero than this are left to Bullet: a tenth of a millimetre.
constexpr float kGrazing = 1e-4f;

Meeting FromGap(float gap) {
    if (gap > kGrazing) return Meeting::Apart;
    return gap < -kGrazing ? Meeting::Overlapping : Meeting::Grazing;
}

// A shape as a core (point, segment or box) grown by a radius.
struct Core {
    enum class Kind { Point, Segment, Box };
    Kind kind = Kind::Point;
    btVector3 p0{0, 0, 0}, p1{0, 0, 0};  // point or segment ends, in the world
    btVector3 half{0, 0, 0};             // box core half extents, in its own space
    float radius = 0;
};

Core CoreOf(const btCollisionShape& s, const btTransform& t) {
    Core c;
    switch (s.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            c.p0 = c.p1 = t.getOrigin();
            c.radius = static_cast<const btSphereShape&>(s).getRadius();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(s);
            btVector3 axis(0, 0, 0);
            axis[cap.getUpAxis()] = cap.getHalfHeight();
            c.kind = Core::Kind::Segment;
            c.p0 = t(axis);
            c.p1 = t(-axis);
            c.radius = cap.getRadius();
            break;
        }
        default: {  // box
            const auto& box = static_cast<const btBoxShape&>(s);
            c.kind = Core::Kind::Box;
            c.half = box.getHalfExtentsWithoutMargin();
            c.radius = box.getMargin();
            break;
        }
    }
    return c;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float PointSegmentDistance2(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 d = b - a;
    const float len2 = d.length2();
    const float t = len2 > 0 ? Clamp01((p - a).dot(d) / len2) : 0.0f;
    return (p - (a + d * t)).length2();
}

float SegmentSegmentDistance2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    if (a <= 0 && e <= 0) return r.length2();
    if (a <= 0) return (p1 - (p2 + d2 * Clamp01(f / e))).length2();
    const float c = d1.dot(r);
    if (e <= 0) return ((p1 + d1 * Clamp01(-c / a)) - p2).length2();
    const float b = d1.dot(d2), denom = a * e - b * b;
    // Parallel segments: any start point will do, the clamps below find the nearest pair.
    float s = denom > 0 ? Clamp01((b * f - c * e) / denom) : 0.0f;
    float t = (b * s + f) / e;
    if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
    } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

// Squared distance from a point to the box [-half, half].
float PointBoxDistance2(const btVector3& p, const btVector3& half) {
    float d2 = 0;
    for (int i = 0; i < 3; ++i) {
        const float out = std::abs(p[i]) - half[i];
        if (out > 0) d2 += out * out;
    }
    return d2;
}

// Squared distance from the segment a-b to the box [-half, half]. Along the segment the squared
// distance is convex and quadratic between the points where a coordinate crosses a face's plane:
// its least value is at one of those points or at the vertex of one of the pieces.
float SegmentBoxDistance2(const btVector3& a, const btVector3& b, const btVector3& half) {
    const btVector3 d = b - a;
    std::array<float, 8> cuts{};
    std::size_t n = 0;
    cuts[n++] = 0;
    cuts[n++] = 1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (const float plane : {-half[i], half[i]}) {
            const float t = (plane - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    for (std::size_t i = 1; i < n; ++i)  // a handful: insertion order
        for (std::size_t j = i; j > 0 && cuts[j] < cuts[j - 1]; --j)
            std::swap(cuts[j], cuts[j - 1]);
    float best = PointBoxDistance2(a, half);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1];
        const btVector3 mid = a + d * (0.5f * (t0 + t1));
        // On this piece each coordinate stays below, inside or above the box.
        float num = 0, den = 0;
        for (int i = 0; i < 3; ++i) {
            const float bound = mid[i] > half[i] ? half[i] : mid[i] < -half[i] ? -half[i] : mid[i];
            if (bound == mid[i]) continue;
            num += d[i] * (a[i] - bound);
            den += d[i] * d[i];
        }
        const float t = den > 0 ? std::clamp(-num / den, t0, t1) : t0;
        best = std::min({best, PointBoxDistance2(a + d * t, half), PointBoxDistance2(a + d * t1, half)});
    }
    return best;
}

// Separating axes of two sharp boxes: the largest separation found along any of them (each axis of
// unit length), above zero exactly when the boxes are apart.
float BoxesSeparation(const btTransform& ta, const btVector3& ea, const btTransform& tb, const btVector3& eb) {
    // Edges near parallel give a cross product near zero: the small term keeps those axes harmless.
    constexpr float kParallel = 1e-6f;
    const btMatrix3x3& A = ta.getBasis();
    const btMatrix3x3& B = tb.getBasis();
    float R[3][3], AR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = A.getColumn(i).dot(B.getColumn(j));
            AR[i][j] = std::abs(R[i][j]) + kParallel;
        }
    const btVector3 tw = tb.getOrigin() - ta.getOrigin();
    const float t[3] = {tw.dot(A.getColumn(0)), tw.dot(A.getColumn(1)), tw.dot(A.getColumn(2))};
    float most = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * AR[i][0] + eb[1] * AR[i][1] + eb[2] * AR[i][2];
        most = std::max(most, std::abs(t[i]) - (ea[i] + rb));
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * AR[0][j] + ea[1] * AR[1][j] + ea[2] * AR[2][j];
        most = std::max(most, std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) - (ra + eb[j]));
    }
    if (most > kGrazing) return most;
    // Axis Ai x Bj, for i, j in turn.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // Parallel edges span no axis; the face axes above cover them.
            const float length2 = 1 - R[i][j] * R[i][j];
            if (length2 < 1e-6f) continue;
            const float ra = ea[i1] * AR[i2][j] + ea[i2] * AR[i1][j];
            const float rb = eb[j1] * AR[i][j2] + eb[j2] * AR[i][j1];
            const float apart = std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) - (ra + rb);
            most = std::max(most, apart / std::sqrt(length2));
        }
    }
    return most;
}

// Squared distance between a round core and a box core, in the box's space.
float RoundToBoxDistance2(const Core& round, const Core& box, const btTransform& boxPose) {
    const btVector3 a = boxPose.invXform(round.p0);
    if (round.kind == Core::Kind::Point) return PointBoxDistance2(a, box.half);
    return SegmentBoxDistance2(a, boxPose.invXform(round.p1), box.half);
}

}  // namespace

bool OverlapTestable(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == SPHERE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

Meeting ShapesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                      const btTransform& tb) {
    const bool boxA = a.getShapeType() == BOX_SHAPE_PROXYTYPE;
    const bool boxB = b.getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (boxA && boxB)
        return FromGap(BoxesSeparation(ta, static_cast<const btBoxShape&>(a).getHalfExtentsWithMargin(), tb,
                                       static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin()));
    const Core ca = CoreOf(a, ta), cb = CoreOf(b, tb);
    const float reach = ca.radius + cb.radius;
    float d2 = 0;
    if (boxA)
        d2 = RoundToBoxDistance2(cb, ca, ta);
    else if (boxB)
        d2 = RoundToBoxDistance2(ca, cb, tb);
    else if (ca.kind == Core::Kind::Point && cb.kind == Core::Kind::Point)
        d2 = (ca.p0 - cb.p0).length2();
    else if (ca.kind == Core::Kind::Point)
        d2 = PointSegmentDistance2(ca.p0, cb.p0, cb.p1);
    else if (cb.kind == Core::Kind::Point)
        d2 = PointSegmentDistance2(cb.p0, ca.p0, ca.p1);
    else
        d2 = SegmentSegmentDistance2(ca.p0, ca.p1, cb.p0, cb.p1);
    // Most pairs are far apart or deep inside: no root for those.
    const float far = reach + kGrazing, near = std::max(0.0f, reach - kGrazing);
    if (d2 > far * far) return Meeting::Apart;
    if (d2 < near * near) return Meeting::Overlapping;
    return FromGap(std::sqrt(d2) - reach);
}

}  // namespace engine::physics_detail
