/*
 * Runs a two-state switch. A press flips the state, hands it to the audio manager, then slides the
 * knob and recolours the track; Init loads the stored state and takes the same path with zero
 * time. The button is locked as a move begins and released in OnMoved, so the animated and the
 * direct path both have to end there.
 */
#include "game/level/audio/SettingsSlider.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/level/audio/AudioManager.h"

namespace Gorvane {

namespace {
constexpr float kSwitchTime = 0.15f;
constexpr float kOffColorTime = 0.3f;
}  // namespace

void SettingsSlider::Init() {
    if (_activateButton) {
        // The panel initialises its sliders at every enable: one listener, however often.
        const engine::Delegate<void()> onClick(this, &SettingsSlider::Switch);
        _activateButton->onClick().RemoveListener(onClick);
        _activateButton->onClick().AddListener(onClick);
    }
    _state = GetSave();
    SmoothSwitch(0);
}

int SettingsSlider::GetSave() const {
    return AudioManager::GetSave(SettingsKey(_type));
}

void SettingsSlider::Switch() {
    _state = _state == 0 ? 1 : 0;
    if (auto audio = AudioManager::Instance()) audio->SetSettings(_type, _state);
    SmoothSwitch(kSwitchTime);
}

void SettingsSlider::SmoothSwitch(float time) {
    const bool on = _state == 1;
    const engine::Ptr<engine::Transform> anchor = on ? _onAnchor : _offAnchor;
    if (_activateButton) _activateButton->SetInteractable(false);
    if (_sliderBack) {
        engine::KillTweens(*_sliderBack);
        // Switching on recolours in step with the knob. Switching off takes 0.3 s whatever time is
        // passed, even for the zero-time call from Init.
        engine::TweenColor(*_sliderBack, on ? _onColor : _offColor, on ? time : kOffColorTime);
    }
    if (_slider && anchor) {
        // The knob travels under the slider's own transform, and OnMoved hands it to the new
        // anchor on arrival.
        _slider->SetParent(engine::Ptr<engine::Transform>(&transform()));
        _slider->SetLocalScale(engine::Vector3(1, 1, 1));
        engine::KillTweens(*_slider);
        // The tween's callback may outlive this object, so it tests a Ptr before calling back.
        const engine::Ptr<SettingsSlider> self(this);
        engine::TweenMove(*_slider, anchor->position(), time).OnComplete([self, anchor] {
            if (self) self->OnMoved(anchor);
        });
    } else {
        // With no knob or anchor there is no move to wait for, so the button is released at once.
        OnMoved(anchor);
    }
    engine::PlayerPrefs::SetInt(SettingsKey(_type), _state);
}

void SettingsSlider::OnMoved(engine::Ptr<engine::Transform> anchor) {
    if (_activateButton) _activateButton->SetInteractable(true);
    if (!_slider || !anchor) return;
    _slider->SetParent(anchor);
    _slider->SetLocalPosition(engine::Vector3(0, 0, 0));
    _slider->SetLocalScale(engine::Vector3(1, 1, 1));
}

}  // namespace Gorvane
