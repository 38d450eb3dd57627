/*
 * Animates the settings pop-up. Enabling hooks up the close buttons, initialises the sliders and
 * sets the hidden look: a clear blackout and a panel at zero scale. Showing fades the blackout in
 * and only then pops the panel; hiding shrinks the panel while the blackout fades out.
 */
#include "game/level/audio/SettingsPanel.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweens.h"
#include "game/level/audio/SettingsSlider.h"

namespace Gorvane {

namespace {
constexpr float kBlackoutFade = 0.15f;
// Peak scale in both directions: showing goes 0, 1.1, 1 and hiding goes 1, 1.1, 0.
constexpr float kOvershoot = 1.1f;
constexpr float kPopOut = 0.075f;
constexpr float kPopBack = 0.05f;
// The blackout's fade-out ends at 0.05 + 0.15 = 0.2, after the panel's 0.05 + 0.075 = 0.125, so
// the panel is gone first.
constexpr float kHideBlackoutDelay = 0.05f;
}  // namespace

void SettingsPanel::OnEnable() {
    const engine::Delegate<void()> onClose(this, &SettingsPanel::OnHide);
    for (const auto& button : _closeButtons)
        if (button) button->onClick().AddListener(onClose);
    for (const auto& slider : _sliders)
        if (slider) slider->Init();
    if (_blackout) _blackout->SetAlpha(0);
    if (_panel) _panel->SetLocalScale(engine::Vector3(0, 0, 0));
}

void SettingsPanel::OnDisable() {
    const engine::Delegate<void()> onClose(this, &SettingsPanel::OnHide);
    for (const auto& button : _closeButtons)
        if (button) button->onClick().RemoveListener(onClose);
}

// A show and a hide in quick succession: the later one wins, the earlier one's completions never run.
void SettingsPanel::StopTweens() {
    if (_blackout) engine::KillTweens(*_blackout);
    if (_panel) engine::KillTweens(*_panel);
}

void SettingsPanel::OnShow() {
    StopTweens();
    // The pop starts from the fade's completion, so without a blackout the panel does not open
    // either.
    if (!_blackout) return;
    const engine::Ptr<SettingsPanel> self(this);
    engine::TweenFade(*_blackout, _blackoutValue, kBlackoutFade).OnComplete([self] {
        if (!self) return;
        if (self->_blackout) self->_blackout->SetRaycastTarget(true);
        if (!self->_panel) return;
        engine::Transform& panel = *self->_panel;
        // The sequence is given the panel as its target so that StopTweens can find and kill it.
        engine::Tweens::Sequence()
            .Append(engine::TweenScale(panel, kOvershoot, kPopOut))
            .Append(engine::TweenScale(panel, 1.0f, kPopBack))
            .SetTarget(panel);
    });
}

void SettingsPanel::OnHide() {
    StopTweens();
    if (_panel) {
        engine::Transform& panel = *_panel;
        engine::Tweens::Sequence()
            .Append(engine::TweenScale(panel, kOvershoot, kPopBack))
            .Append(engine::TweenScale(panel, 0.0f, kPopOut))
            .SetTarget(panel);
    }
    if (!_blackout) return;
    // The completion holds the image alone and tests it, as it may be gone when the fade ends.
    const engine::Ptr<engine::Image> blackout = _blackout;
    engine::TweenFade(*_blackout, 0, kBlackoutFade).SetDelay(kHideBlackoutDelay).OnComplete([blackout] {
        if (blackout) blackout->SetRaycastTarget(false);
    });
}

}  // namespace Gorvane
