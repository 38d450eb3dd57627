#pragma once
#include <array>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Reflect.h"

namespace engine {

// The rectangle of a UI element inside its parent's rectangle. The pivot's place is the object's
// local position: anchoredPosition is that position relative to the anchors' reference point, so
// tweens of the transform move UI as well.
class RectTransform : public Component {
public:
    // Each change reaches the rectangles cached below (Transform::MarkLayoutChanged).
    const Vector2& anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& a);
    const Vector2& anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& a);
    const Vector2& pivot() const { return _pivot; }
    void SetPivot(const Vector2& p);
    const Vector2& sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& s);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& p);
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& o);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& o);
    // The rectangle in local space, around the pivot.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point (screen pixels on an overlay canvas) lies in the rectangle.
    bool ContainsWorldPoint(const Vector2& p) const;
    void SetSizeWithCurrentAnchors(int axis, float size);

    template <class V>
    void Fields(V& v) {
        v("anchorMin", _anchorMin);
        v("anchorMax", _anchorMax);
        v("pivot", _pivot);
        v("sizeDelta", _sizeDelta);
        if constexpr (std::is_same_v<V, FieldReader>) {
            // Only a position the data gives is taken: elements placed by their transform keep it.
            Vector2 read{kNoPosition, kNoPosition};
            v("anchoredPosition", read);
            if (read.x != kNoPosition && read.y != kNoPosition) {
                _dataPosition = read;
                _dataPositionPending = true;
            }
        } else {
            v("anchoredPosition", _dataPosition);
        }
        // A copy of a template still has the data position to take; a copy of a placed element is
        // placed where the original is.
        if constexpr (std::is_same_v<V, detail::FieldCollector> || std::is_same_v<V, detail::FieldCopier>)
            v("", _dataPositionPending);
    }
    // Applies the anchored position read from data (the loader calls Fields before the parent is known).
    void ApplyDataPosition() {
        _dataPositionPending = false;
        SetAnchoredPosition(_dataPosition);
    }

protected:
    // The parent is known now: the data's anchored position becomes the local position.
    void OnTreeAttached() override;

private:
    static constexpr float kNoPosition = -3.4e38f;

    Rect ParentRect() const;
    void Resized();
    Vector2 ReferencePoint() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _dataPosition{0, 0};
    bool _dataPositionPending = false;  // read from data, not yet applied
    // The parent's rectangle component, looked up once per parent (hit tests ask for it often).
    mutable ObjectHandle _parentRect{};
    mutable const Transform* _parentRectOf = nullptr;
};

}  // namespace engine
