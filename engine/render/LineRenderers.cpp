/*
 * Stores and bounds the points of a line, and ages the points of a trail. Line points stay until a
 * caller changes them, while LateUpdate drops a trail's old points, then adds one if the object
 * has moved far enough, and last may destroy the object. Trail points are kept in the order they
 * were added, which expiry relies on.
 */
#include "engine/render/LineRenderers.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) {
    // A negative count empties the line. Growing keeps the old points and fills the rest with
    // Vector3{}; shrinking drops the tail.
    _positions.resize(static_cast<std::size_t>(std::max(0, n)), Vector3{});
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogWarning("LineRenderer.SetPosition index {0} out of bounds ({1} positions)", index,
                          positionCount());
        return;
    }
    _positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return _positions[static_cast<std::size_t>(index)];
}

Bounds LineRenderer::bounds() const {
    if (_positions.empty()) return Renderer::bounds();
    auto world = [&](const Vector3& p) { return _useWorldSpace ? p : transform().TransformPoint(p); };
    // Starts as a zero-size box on the first point, so the origin is not drawn in by a default
    // box.
    Bounds b(world(_positions.front()), {0, 0, 0});
    for (const Vector3& p : _positions)
        b.Encapsulate(world(p));
    return b;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return _points[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::AddPosition(const Vector3& p) {
    _points.push_back({p, Time::time()});
}

void TrailRenderer::OnEnable() {
    if (_points.capacity() == 0) _points.reserve(64);
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    std::size_t expired = 0;
    // Oldest points come first, so the scan stops at the first one still young. With _time 5 and
    // now 12, births at 6, 6.5 and 8 give ages 6, 5.5 and 4, and two points go.
    while (expired < _points.size() && now - _points[expired].born > _time)
        ++expired;
    if (expired) _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(expired));
    if (_emitting) {
        const Vector3 p = transform().position();
        // Runs after expiry, so a resting trail whose points have all aged out gets a new one at
        // once.
        if (_points.empty() || Distance(_points.back().position, p) >= _minVertexDistance) AddPosition(p);
    }
    if (_autodestruct && _points.empty() && !_emitting) Destroy(&gameObject());
}

}  // namespace engine
