#include "game/enemies/people/EmojiCharacter.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Gorvane::Unit::Characters {

void EmojiCharacter::Show(int index) {
    if (_isShow || !_emojiText) return;
    _isShow = true;
    engine::Text& label = *_emojiText;
    engine::Transform& t = label.transform();
    t.SetLocalPosition({0, kLowHeight, 0});
    t.SetLocalScale({0, 0, 0});
    engine::Color color = label.color();
    color.a = 0;
    label.SetColor(color);
    label.SetText("<sprite=" + std::to_string(index) + ">");

    // Up and in, a moment on show, then down and out; the label is free again once it has faded.
    constexpr float kShown = 0.4f;
    constexpr float kHide = kShown + 0.5f;
    const engine::Ptr<EmojiCharacter> self(this);
    engine::Tweens::Sequence()
        .Insert(0, engine::TweenFade(label, 1, 0.35f))
        .Insert(0, engine::TweenScale(t, 1.5f, 0.25f))
        .Insert(0.25f, engine::TweenScale(t, 1.0f, 0.125f))
        .Insert(0, engine::TweenLocalMoveY(t, kTopHeight, 0.25f))
        .Insert(0.25f, engine::TweenLocalMoveY(t, kShowHeight, 0.15f))
        .Insert(kHide, engine::TweenLocalMoveY(t, kLowHeight, 0.35f))
        .Insert(kHide, engine::TweenScale(t, 1.1f, 0.15f))
        .Insert(kHide + 0.15f, engine::TweenScale(t, 0.0f, 0.125f))
        .Insert(kHide, engine::TweenFade(label, 0, 0.35f))
        .SetTarget(label)
        // Also when something kills the show early: the next emoji must be able to come.
        .OnKill([self] {
            if (self) self->Hidden();
        });
}

void EmojiCharacter::Hidden() {
    _isShow = false;
    if (_emojiText) _emojiText->SetText("");
}

}  // namespace Gorvane::Unit::Characters
