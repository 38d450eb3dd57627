/*
 * Plays a short scale bounce on its own transform each time the screen-animation-complete event
 * arrives while the component is enabled.
 */
#include "game/lobby/UIDice.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/Services.h"

namespace Gorvane::Merge {

void UIDice::OnEnable() {
    Services::OnScreenAnimationComplete += engine::Delegate<void()>(this, &UIDice::Bounce);
}

void UIDice::OnDisable() {
    Services::OnScreenAnimationComplete -= engine::Delegate<void()>(this, &UIDice::Bounce);
}

void UIDice::Bounce() {
    engine::Transform& t = transform();
    // A bounce still running is stopped first, so two sequences do not pull at the same scale. The
    // new one takes 3 x 0.115 = 0.345 s and ends at scale 1, whatever scale it started from.
    engine::KillTweens(t);
    engine::Tweens::Sequence()
        .SetTarget(t)
        .Append(engine::TweenScale(t, 0.9f, kBounceStep))
        .Append(engine::TweenScale(t, 1.1f, kBounceStep))
        .Append(engine::TweenScale(t, 1.0f, kBounceStep));
}

}  // namespace Gorvane::Merge
