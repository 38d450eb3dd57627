/*
 * Pulses the current slot's back image by chaining colour tweens, each completion starting the
 * tween to the other colour. Init begins with the end colour.
 */
#include "game/ui/LevelIndicator.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr float kPulse = 0.35f;
}  // namespace

void CurrentIndicator::Init() {
    ToEndColor();
}

void CurrentIndicator::ToEndColor() {
    TweenBack(_endColor, &CurrentIndicator::ToStartColor);
}

void CurrentIndicator::ToStartColor() {
    TweenBack(_startColor, &CurrentIndicator::ToEndColor);
}

void CurrentIndicator::TweenBack(const engine::Color& to, void (CurrentIndicator::*next)()) {
    if (!_back) return;
    // The image is the tween's target: the pulse ends with the slot.
    const engine::Ptr<CurrentIndicator> self(this);
    // `next` is the opposite direction, so a full cycle takes 0.7 s.
    engine::TweenColor(*_back, to, kPulse).OnComplete([self, next] {
        if (self) ((*self).*next)();
    });
}
