#pragma once
// Colour and fade tweens for any target with color() and SetColor(Color): renderers, UI graphics.
// The target is the tween's target.
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

template <class T>
Tween TweenColorOf(T& target, const Color& end, float duration) {
    return Tweens::To(
        &target, [&target] { return target.color(); }, [&target](Color c) { target.SetColor(c); }, end,
        duration);
}

template <class T>
Tween TweenAlphaOf(T& target, float endAlpha, float duration) {
    return Tweens::ToAlpha(
        &target, [&target] { return target.color(); }, [&target](Color c) { target.SetColor(c); }, endAlpha,
        duration);
}

}  // namespace engine
