/*
 * Turns pointer events into pressed state, value changes and listener calls for the basic UI
 * controls. Taps, slider drags and typed text act only while IsInteractable holds, but value
 * setters called from code skip that check. Toggle and Slider store a new value before telling
 * listeners and ignore an equal one, so a listener that writes the same value back does not loop.
 * Toggles of one group reach each other through the group's list, which they join in Awake or
 * SetGroup and leave in OnDestroy.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pressed = IsInteractable();
}
void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    if (_onClick.empty()) {
        Debug::LogWarning("Button '{0}' was clicked but has no listeners", gameObject().name());
        return;
    }
    _onClick.Invoke();
}

void Toggle::Awake() {
    if (_group) _group->RegisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (_group) _group->UnregisterToggle(*this);
}

void Toggle::SetGroup(Ptr<ToggleGroup> group) {
    if (group == _group) return;
    if (_group) _group->UnregisterToggle(*this);
    _group = group;
    if (_group) _group->RegisterToggle(*this);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    // Listeners of the group's other toggles run before this one's own event and may destroy it,
    // so self is tested before the invoke. With A on, turning B on stores B's state, sends A's
    // false, then B's true; going off does not notify the group, which ends the recursion.
    const Ptr<Toggle> self(this);
    if (on && _group) _group->NotifyToggleOn(*this);
    if (self) _onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (_isOn && _group && !_group->allowSwitchOff()) return;
    SetIsOn(!_isOn);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    const Ptr<Toggle> t(&toggle);
    for (const auto& known : _toggles)
        if (known == t) return;
    _toggles.push_back(t);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    // Entries whose toggle no longer exists are swept out together with the one asked for.
    std::erase_if(_toggles, [&](const Ptr<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& on) {
    // A copy: a listener may add or remove toggles while the others go off.
    const std::vector<Ptr<Toggle>> toggles = _toggles;
    for (const auto& t : toggles)
        if (t && t.get() != &on) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& t : _toggles)
        if (t && t->isOn()) return true;
    return false;
}

void Slider::SetMinValue(float v) {
    _min = v;
    Set(_value, true);
}
void Slider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    return _max == _min ? 0.0f : Mathf::InverseLerp(_min, _max, _value);
}
void Slider::SetNormalizedValue(float t) {
    Set(Mathf::LerpUnclamped(_min, _max, Mathf::Clamp01(t)), true);
}

void Slider::Set(float v, bool notify) {
    // The limits may be given in reverse, so they are put in order for the clamp: with min 10 and
    // max 0, a value of 12 becomes 10.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    v = Mathf::Clamp(v, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    if (v == _value) return;
    _value = v;
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::FromPointer(const Vector2& p) {
    if (!IsInteractable()) return;
    const Ptr<RectTransform> rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Vector3 local = transform().InverseTransformPoint({p.x, p.y, transform().position().z});
    const Rect r = rt->rect();
    if (r.width <= 0) return;
    // With xMin -50 and width 200, a local x of 0 gives 0.25; a pointer dragged past either end is
    // held at 0 or 1 by SetNormalizedValue.
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FromPointer(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
    FromPointer(e.position);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_content) return;
    Vector2 d = e.delta;
    if (!_horizontal) d.x = 0;
    if (!_vertical) d.y = 0;
    _content->SetAnchoredPosition(_content->anchoredPosition() + d);
}

void InputField::Type(std::string t) {
    if (!IsInteractable()) return;
    _text = std::move(t);
    _onEndEdit.Invoke(_text);
}

}  // namespace engine
