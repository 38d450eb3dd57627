#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// An on-screen stick that appears where a touch starts on its area. Horizontal and vertical run
// from -1 to 1: the finger's offset from where it landed over the background's radius, clamped
// to the circle, with a dead zone.
class FloatingJoystick : public Behaviour,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
public:
    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }
    Vector2 Direction() const { return _input; }
    bool isHeld() const { return _held; }
    // Whether the stick's background shows.
    bool isShown() const;

    Ptr<RectTransform> background() const { return _background; }
    void SetBackground(Ptr<RectTransform> b) { _background = b; }
    Ptr<RectTransform> handle() const { return _handle; }
    void SetHandle(Ptr<RectTransform> h) { _handle = h; }
    float handleRange() const { return _handleRange; }
    void SetHandleRange(float r) { _handleRange = r; }
    float deadZone() const { return _deadZone; }
    void SetDeadZone(float d) { _deadZone = d; }
    // Radius in screen pixels; half the background's width when it has one.
    float radius() const;
    void SetRadius(float r) { _radius = r; }

    // As if the finger were lifted: input back to zero and the stick hidden.
    void Release();

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Start() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("background", _background);
        v("handle", _handle);
        v("handleRange", _handleRange);
        v("deadZone", _deadZone);
        v("radius", _radius);
    }

private:
    void ShowBackground(bool show);

    Ptr<RectTransform> _background;
    Ptr<RectTransform> _handle;
    Vector2 _center{0, 0};
    Vector2 _input{0, 0};
    float _handleRange = 1;
    float _deadZone = 0;
    float _radius = 0;
    bool _held = false;
};

}  // namespace engine
