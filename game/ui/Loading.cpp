/*
 * Fades a loading overlay's layers in and out and runs its spinner alongside. A layer's running
 * tweens are killed before each new fade, so Show and Hide can interrupt each other without two
 * fades driving one alpha. Rotate is separate: neither of them calls it.
 */
#include "game/ui/Loading.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/LoadCircle.h"

namespace Gorvane::UI {

namespace {
constexpr float kFade = 0.35f;
constexpr float kShowDelay = 0.15f;

template <class G>
void FadeLayer(const engine::Ptr<G>& layer, float alpha, float delay) {
    if (!layer) return;
    engine::KillTweens(*layer);
    engine::TweenFade(*layer, alpha, kFade).SetDelay(delay);
}
}  // namespace

void Loading::Show() {
    _shown = true;
    if (_loadCircle) _loadCircle->StartRotate();
    FadeLayer(_backGradient, 0.05f, kShowDelay);
    FadeLayer(_back, 0.1f, kShowDelay);
    FadeLayer(_graient, 1.0f, kShowDelay);
    FadeLayer(_front, 0.1f, kShowDelay);
}

void Loading::Hide() {
    FadeLayer(_backGradient, 0, 0);
    FadeLayer(_back, 0, 0);
    FadeLayer(_graient, 0, 0);
    // The front layer's fade is what stops the spinner later, so without that layer it stops at
    // once.
    if (!_front) {
        StopSpinner();
        return;
    }
    engine::KillTweens(*_front);
    engine::Ptr<Loading> self(this);
    // Same length as the other three fades and no delay, so its end marks the end of them all.
    engine::TweenFade(*_front, 0, kFade).OnComplete([self] {
        if (self) self->StopSpinner();
    });
}

void Loading::Rotate() {
    if (!_graient) return;
    engine::Transform& t = _graient->transform();
    engine::KillTweens(*_graient);
    engine::KillTweens(t);
    // An endless loop of no length would never leave the frame.
    if (!(_duration > 0)) return;
    // Each loop adds another full turn to the last angle, and linear easing keeps the speed even
    // where loops meet.
    engine::TweenLocalRotate(t, engine::Vector3(0, 0, _inverse ? 360.0f : -360.0f), _duration,
                             engine::RotateMode::EulerPath)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void Loading::StopSpinner() {
    _shown = false;
    if (_loadCircle) _loadCircle->StopRotate();
}

}  // namespace Gorvane::UI
