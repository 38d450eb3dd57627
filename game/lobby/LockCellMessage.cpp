/*
 * Plays one floating message at a time in answer to Services::OnShowHelpLockCell. Show fades the
 * back and text in while the back moves; the end of the move starts the fade-out, and the end of
 * that clears _isShow, which lets the next signal through.
 */
#include "game/lobby/LockCellMessage.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void LockCellMessage::OnEnable() {
    if (_back) _back->SetAlpha(0);
    if (_text) _text->SetAlpha(0);
    _isShow = false;  // a message cut short by a deactivation must not block the next one
    Services::OnShowHelpLockCell += engine::Delegate<void()>(this, &LockCellMessage::Show);
}

void LockCellMessage::OnDisable() {
    Services::OnShowHelpLockCell -= engine::Delegate<void()>(this, &LockCellMessage::Show);
}

void LockCellMessage::Show() {
    if (_isShow || !_back) return;
    _isShow = true;
    engine::Transform& back = _back->transform();
    // Tweens left from a run cut short would otherwise compete with the new ones for position and
    // alpha.
    engine::KillTweens(back);
    engine::KillTweens(*_back);
    if (_text) engine::KillTweens(*_text);
    // The previous run left the back at its end height, so it returns to the start point before it
    // moves again.
    if (_startPoint) back.SetPosition(_startPoint->position());
    engine::TweenFade(*_back, kBackAlpha, _fadeDuration).SetEase(engine::Ease::Linear);
    if (_text) engine::TweenFade(*_text, 1, _fadeDuration).SetEase(engine::Ease::Linear);
    const engine::Ptr<LockCellMessage> self(this);
    engine::TweenLocalMoveY(back, _yMoveValue, _moveDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            if (self->_text) engine::TweenFade(*self->_text, 0, kFadeOutSeconds);
            // Without the back there is no fade-out whose end could clear the flag, so it is
            // cleared here.
            if (!self->_back) {
                self->_isShow = false;
                return;
            }
            // With the default durations the flag stays set for about 1.75 seconds: 1.5 for the
            // move, during which the fade-in runs, and 0.25 for the fade-out.
            engine::TweenFade(*self->_back, 0, kFadeOutSeconds).OnComplete([self] {
                if (self) self->_isShow = false;
            });
        });
}

}  // namespace Gorvane::Merge
