/*
 * Keeps a text pulsing by a chain of tweens, each leg starting the other when it completes; with
 * the default fields a pulse runs from alpha 1 to 0.3 and back in 1 s.
 */
#include "game/lobby/Fader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Gorvane::Merge {

void Fader::OnEnable() {
    if (!_text) return;
    _text->SetAlpha(_maxFadeValue);
    if (_fadeSpeed <= 0) {
        engine::Debug::LogWarning("{0}: a fade of {1} s does not pulse", gameObject().name(), _fadeSpeed);
        return;
    }
    FadeDown();
}

void Fader::FadeDown() {
    if (!_text) return;
    engine::Tween down = engine::TweenFade(*_text, _minFadeValue, _fadeSpeed);
    // A curve without keys would hold the fade at its start.
    if (_curve.length() > 0) down.SetEase(_curve);
    // The tween may outlive the fader, so the callback tests a pointer instead of using this.
    const engine::Ptr<Fader> self(this);
    down.OnComplete([self] {
        if (self) self->FadeUp();
    });
}

void Fader::FadeUp() {
    if (!_text) return;
    const engine::Ptr<Fader> self(this);
    engine::TweenFade(*_text, _maxFadeValue, _fadeSpeed).OnComplete([self] {
        if (self) self->FadeDown();
    });
}

void Fader::OnDisable() {
    // Breaks the chain; a leg left running would start the next on a disabled fader.
    if (_text) engine::KillTweens(*_text);
    engine::KillTweens(gameObject());
}

}  // namespace Gorvane::Merge
