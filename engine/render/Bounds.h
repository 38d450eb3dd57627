/*
 * An axis-aligned box stored as centre and size, with its corners derived on demand; growing it
 * goes through SetMinMax, which turns corners back into centre and size.
 */
#pragma once
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box by centre and full size.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 size{0, 0, 0};

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& s) : center(c), size(s) {}

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    // On x, centre 0 and size 2 given a point at 3 spans -1 to 3 and becomes centre 1, size 4. A
    // default box is a point at the origin, so growing one keeps the origin inside.
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    // Boxes that only touch count as intersecting.
    bool Intersects(const Bounds& b) const {
        const Vector3 a0 = min(), a1 = max(), b0 = b.min(), b1 = b.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
