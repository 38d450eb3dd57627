/*
 * Plays a pulsing flash on a frame image each time damage is reported, unless one is already
 * running. The _isShowing flag guards this: Show sets it, and either the sequence's last callback
 * or OnDisable clears it.
 */
#include "game/ui/hud/DamageFrame.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/services/Services.h"
#include "game/ui/HubLink.h"

namespace Gorvane::UI {

void DamageFrame::OnEnable() {
    Link(true, Services::OnTakeDamage, this, &DamageFrame::Show);
}

void DamageFrame::OnDisable() {
    Link(false, Services::OnTakeDamage, this, &DamageFrame::Show);
    // A flash cut short must not leave the frame up, nor block every later one.
    _flash.Kill();
    _isShowing = false;
    if (_frame) {
        engine::KillTweens(*_frame);
        _frame->SetAlpha(0);
    }
}

void DamageFrame::Show() {
    if (_isShowing || !_frame) return;
    _isShowing = true;
    engine::Image& frame = *_frame;
    engine::KillTweens(frame);
    // A negative duration counts as zero, leaving just the rise and the fade out.
    const float quarter = std::max(duration, 0.0f) * 0.25f;
    const engine::Ptr<DamageFrame> self(this);
    // With duration 1 the frame rises by 0.1 s and holds until 0.25 s, sinks until 0.5 s, then
    // swings up, down and up until 1.25 s, and is gone at 1.6 s.
    _flash = engine::Tweens::Sequence()
                 .SetTarget(frame)
                 .Insert(0, engine::TweenFade(frame, kHigh, kRise))
                 .Insert(quarter, engine::TweenFade(frame, kLow, quarter))
                 .Append(engine::TweenFade(frame, kHigh, quarter))
                 .Append(engine::TweenFade(frame, kLow, quarter))
                 .Append(engine::TweenFade(frame, kHigh, quarter))
                 .Append(engine::TweenFade(frame, 0, kFadeOut))
                 .AppendCallback([self] {
                     if (self) self->_isShowing = false;
                 });
}

}  // namespace Gorvane::UI
