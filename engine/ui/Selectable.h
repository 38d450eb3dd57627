#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class RectTransform;

// A control a player can use; not while not interactable or under a non-interactable canvas group.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool i) { _interactable = i; }
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override { _pressed = false; }

    template <class V>
    void Fields(V& v) {
        v("interactable", _interactable);
    }

protected:
    Selectable() = default;

private:
    bool _interactable = true;
    bool _pressed = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return _onClick; }
    void OnPointerClick(PointerEventData& e) override;
    // The click a tap would give, when the button may be used.
    void Press();

private:
    UiEvent<> _onClick;
};

class ToggleGroup;

// On or off. In a group, turning one toggle on turns the group's others off (their value changes are
// sent first), and unless the group allows it a tap does not turn the one on toggle off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }
    UiEvent<bool>& onValueChanged() { return _onValueChanged; }
    void OnPointerClick(PointerEventData& e) override;
    Ptr<ToggleGroup> group() const { return _group; }
    void SetGroup(Ptr<ToggleGroup> group);

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("isOn", _isOn);
        v("group", _group);
    }

private:
    bool _isOn = true;
    Ptr<ToggleGroup> _group;
    UiEvent<bool> _onValueChanged;
};

// The toggles of which at most one is on (a row of tabs).
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    // `on` was turned on: every other toggle of the group goes off.
    void NotifyToggleOn(const Toggle& on);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    bool AnyTogglesOn() const;

    template <class V>
    void Fields(V& v) {
        v("allowSwitchOff", _allowSwitchOff);
    }

private:
    bool _allowSwitchOff = false;
    std::vector<Ptr<Toggle>> _toggles;
};

// A value in [minValue, maxValue] set by dragging along the slider's rectangle.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue() const { return _min; }
    void SetMinValue(float v);
    float maxValue() const { return _max; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool w) { _wholeNumbers = w; }
    float value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    UiEvent<float>& onValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("minValue", _min);
        v("maxValue", _max);
        v("wholeNumbers", _wholeNumbers);
        v("value", _value);
    }

private:
    void Set(float v, bool notify);
    void FromPointer(const Vector2& p);

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    UiEvent<float> _onValueChanged;
};

// A scrolled view of a content rectangle.
class ScrollRect : public Behaviour, public IDragHandler {
public:
    Ptr<RectTransform> content() const { return _content; }
    void SetContent(Ptr<RectTransform> c) { _content = c; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool h) { _horizontal = h; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    void OnDrag(PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        v("content", _content);
        v("horizontal", _horizontal);
        v("vertical", _vertical);
    }

private:
    Ptr<RectTransform> _content;
    bool _horizontal = true;
    bool _vertical = true;
};

// A text box: typed text and the end-of-editing event.
class InputField : public Selectable {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    UiEvent<const std::string&>& onEndEdit() { return _onEndEdit; }
    // The player typed `t` and left the field.
    void Type(std::string t);

private:
    std::string _text;
    UiEvent<const std::string&> _onEndEdit;
};

}  // namespace engine
