#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/level/audio/SettingsType.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace Gorvane {

// A sliding on/off toggle of one setting: the knob rests under the anchor of its state and the track
// takes that state's colour.
class SettingsSlider : public engine::Behaviour {
public:
    void Init();
    // The stored state, created with 1 (on) when missing.
    int GetSave() const;
    void Switch();
    void SmoothSwitch(float time);

    SettingsType Type() const { return _type; }
    int State() const { return _state; }

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_offColor", _offColor);
        v("_offAnchor", _offAnchor);
        v("_onColor", _onColor);
        v("_onAnchor", _onAnchor);
        v("_slider", _slider);
        v("_sliderBack", _sliderBack);
        v("_activateButton", _activateButton);
    }

private:
    void OnMoved(engine::Ptr<engine::Transform> anchor);

    SettingsType _type = SettingsType::Music;
    engine::Color _offColor = engine::Color::White();
    engine::Ptr<engine::Transform> _offAnchor;
    engine::Color _onColor = engine::Color::White();
    engine::Ptr<engine::Transform> _onAnchor;
    engine::Ptr<engine::Transform> _slider;
    engine::Ptr<engine::Image> _sliderBack;
    engine::Ptr<engine::Button> _activateButton;
    int _state = 1;
};

}  // namespace Gorvane
