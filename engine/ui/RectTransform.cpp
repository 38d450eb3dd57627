/*
 * Derives a rectangle from anchors, pivot and size delta against the parent's rectangle. The
 * position is not a field of its own: it lives in the transform's local position, and the anchored
 * position and offsets are computed from it. ParentRect feeds both the size and the reference
 * point, and changes to the stored layout values go through Resized so that cached layout hears of
 * them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Resized() {
    transform().MarkLayoutChanged();
}

void RectTransform::SetAnchorMin(const Vector2& a) {
    _anchorMin = a;
    Resized();
}
void RectTransform::SetAnchorMax(const Vector2& a) {
    _anchorMax = a;
    Resized();
}
void RectTransform::SetPivot(const Vector2& p) {
    _pivot = p;
    Resized();
}
void RectTransform::SetSizeDelta(const Vector2& s) {
    _sizeDelta = s;
    Resized();
}

void RectTransform::OnTreeAttached() {
    // The data position is applied once; later attachments leave the element where it is.
    if (!_dataPositionPending) return;
    // A root canvas in a screen space mode is placed by its fit to the screen, not by data.
    if (const auto canvas = GetComponent<Canvas>();
        canvas && canvas->renderMode() != RenderMode::WorldSpace && canvas->isRootCanvas()) {
        _dataPositionPending = false;
        return;
    }
    ApplyDataPosition();
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parentRaw();
    if (!parent) return Rect(0, 0, 0, 0);
    // The cache is tied to the parent it was found on, so a new parent misses it, and a handle
    // that no longer resolves falls through to the lookup.
    if (parent == _parentRectOf && !_parentRect.IsNull())
        if (Object* o = detail::Resolve(_parentRect)) return static_cast<const RectTransform*>(o)->rect();
    // Only a found component is remembered: one added to the parent later is still seen.
    const Ptr<RectTransform> pr = parent->gameObject().GetComponent<RectTransform>();
    _parentRect = pr ? pr.handle() : ObjectHandle{};
    _parentRectOf = pr ? parent : nullptr;
    return pr ? pr->rect() : Rect(0, 0, 0, 0);
}

Vector2 RectTransform::ReferencePoint() const {
    const Rect p = ParentRect();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give the
    // parent's middle. When the anchors meet, the pivot has no say.
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return p.position() + p.size() * anchor;
}

Rect RectTransform::rect() const {
    const Rect p = ParentRect();
    // A parent 200 wide with anchors 0.25 and 0.75 and a delta of 10 gives 110; pivot 0.5 then
    // puts the left edge at -55.
    const Vector2 size = p.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& lp = transform().localPosition();
    return Vector2{lp.x, lp.y} - ReferencePoint();
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
    const Vector2 ref = ReferencePoint();
    Transform& t = transform();
    t.SetLocalPosition({ref.x + p.x, ref.y + p.y, t.localPosition().z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - _sizeDelta * _pivot;
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + _sizeDelta * (Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& o) {
    // Read before the size changes, since offsetMax depends on it. From offsets -50 and 50 with
    // pivot 0.5, a new minimum of -30 gives size delta 80 and position 10, so the maximum stays
    // 50.
    const Vector2 max = offsetMax();
    _sizeDelta = max - o;
    Resized();
    SetAnchoredPosition(o + _sizeDelta * _pivot);
}

void RectTransform::SetOffsetMax(const Vector2& o) {
    const Vector2 min = offsetMin();
    _sizeDelta = o - min;
    Resized();
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect p = ParentRect();
    const float parentSize = axis == 0 ? p.width : p.height;
    const int a = axis == 0 ? 0 : 1;
    // Solves rect() for the delta: a parent of 200, anchors 0 and 1 and a wanted size of 150 give
    // -50. The local position is untouched, so the element grows around its pivot.
    _sizeDelta[a] = size - parentSize * (_anchorMax[a] - _anchorMin[a]);
    Resized();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransform::ContainsWorldPoint(const Vector2& p) const {
    // Scaled to nothing it covers nothing: the inverse would fold every point onto its pivot.
    const Vector3 scale = transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    // The point has no depth of its own, so it borrows this transform's. Points on the edges count
    // as inside.
    const Vector3 local = transform().InverseTransformPoint({p.x, p.y, transform().position().z});
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
