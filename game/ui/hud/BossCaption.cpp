/*
 * Fades the boss caption in and lets it pulse between two colours without end. The exit door's
 * closing event starts it when its flag says boss. The pulse begins only after the fade in has
 * completed, and Hide kills either one before fading out.
 */
#include "game/ui/hud/BossCaption.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/services/Services.h"
#include "game/ui/HubLink.h"

namespace Gorvane::UI {

namespace {
// The pulse changes the hue only: the caption's fades own its alpha.
engine::Color Opaque(engine::Color c) {
    c.a = 1;
    return c;
}
}  // namespace

void BossCaption::OnEnable() {
    Link(true, Services::OnCloseExitDoor, this, &BossCaption::OnBossLevel);
}

void BossCaption::OnDisable() {
    Link(false, Services::OnCloseExitDoor, this, &BossCaption::OnBossLevel);
}

void BossCaption::OnBossLevel(bool boss) {
    // A false flag is ignored and does not hide a caption already up.
    if (boss) Show();
}

void BossCaption::Show() {
    // Set even when there is no text, so Activate reports the request and not what is visible.
    _activate = true;
    if (!_bossText) return;
    engine::Text& text = *_bossText;
    engine::KillTweens(text);
    const engine::Color low = Opaque(_minColor);
    const engine::Color high = Opaque(_maxColor);
    // The callback holds the label and colours by value, so it does not depend on this component.
    const engine::Ptr<engine::Text> label = _bossText;
    engine::TweenFade(text, 1, kFade).OnComplete([label, low, high] {
        if (!label) return;
        // One full cycle takes 1 s, half for each colour.
        engine::Tweens::Sequence()
            .SetTarget(*label)
            .Append(engine::TweenColor(*label, low, kColourHalfCycle).SetEase(engine::Ease::Linear))
            .Append(engine::TweenColor(*label, high, kColourHalfCycle).SetEase(engine::Ease::Linear))
            .SetLoops(-1);
    });
}

void BossCaption::Hide() {
    if (!_bossText) return;
    engine::KillTweens(*_bossText);
    engine::TweenFade(*_bossText, 0, kFade);
}

}  // namespace Gorvane::UI
