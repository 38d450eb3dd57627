/*
 * Animates a reward text in two halves that the caller joins through the callbacks: Rise first,
 * then FadeOut.
 */
#include "game/level/FloatingTextMotion.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace FloatingTextMotion {

void Rise(engine::Text& text, engine::TweenCallback fadedIn) {
    // The fade targets the text and the move its transform, so each needs its own kill.
    engine::KillTweens(text);
    engine::KillTweens(text.transform());
    engine::TweenLocalMoveY(text.transform(), kRiseHeight, kRiseDuration);
    engine::TweenFade(text, 1, kFadeInDuration).OnComplete(std::move(fadedIn));
}

void FadeOut(engine::Text& text, engine::TweenCallback hidden) {
    const engine::Ptr<engine::Text> label(&text);
    // Hidden after 0.225 + 0.25 = 0.475 seconds.
    engine::TweenFade(text, 0, kFadeOutDuration)
        .SetDelay(kHoldDuration)
        .OnComplete([label, hidden = std::move(hidden)] {
            // If the label was destroyed meanwhile, the callback is dropped too.
            if (!label) return;
            engine::Vector3 p = label->transform().localPosition();
            p.y = 0;
            label->transform().SetLocalPosition(p);
            if (hidden) hidden();
        });
}

}  // namespace FloatingTextMotion
