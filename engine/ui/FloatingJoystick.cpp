/*
 * Turns a touch into a stick vector. A press centres the background under the finger, drags
 * measure the offset from that point, and release or disabling zeroes the input and hides the
 * background. OnDrag does nothing until OnPointerDown has set _held.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float FloatingJoystick::radius() const {
    // A set radius wins, then half the scaled background width, then 100, so the result stays
    // above zero for OnDrag to divide by.
    if (_radius > 0) return _radius;
    if (_background) {
        const float w = _background->rect().width * _background->transform().lossyScale().x;
        if (w > 0) return w * 0.5f;
    }
    return 100;
}

bool FloatingJoystick::isShown() const {
    return _background && _background->gameObject().activeSelf();
}

void FloatingJoystick::ShowBackground(bool show) {
    if (_background) _background->gameObject().SetActive(show);
}

void FloatingJoystick::Start() {
    // A press taken before Start keeps its background visible.
    if (!_held) ShowBackground(false);
}

void FloatingJoystick::OnPointerDown(PointerEventData& e) {
    _held = true;
    _center = e.position;
    e.useDragThreshold = false;
    if (_background) {
        Transform& t = _background->transform();
        t.SetPosition({e.position.x, e.position.y, t.position().z});
    }
    ShowBackground(true);
    OnDrag(e);
}

void FloatingJoystick::OnDrag(PointerEventData& e) {
    if (!_held) return;
    const float r = radius();
    Vector2 input = (e.position - _center) / r;
    const float m = glm::length(input);
    // With radius 100, an offset of 150 gives 1.5 and is cut to 1; an offset of 10 gives 0.1,
    // which a dead zone of 0.2 turns to zero.
    if (m > 1) input /= m;
    if (m <= _deadZone) input = {0, 0};
    _input = input;
    if (_handle) _handle->SetAnchoredPosition(_input * r * _handleRange);
}

void FloatingJoystick::OnPointerUp(PointerEventData&) {
    Release();
}

void FloatingJoystick::Release() {
    _held = false;
    _input = {0, 0};
    if (_handle) _handle->SetAnchoredPosition({0, 0});
    ShowBackground(false);
}

void FloatingJoystick::OnDisable() {
    Release();
}

}  // namespace engine
