/*
 * Small helpers that start tweens on screen parts, each fade first stopping whatever already runs
 * on its graphic so the latest request wins.
 */
#include "game/lobby/screens/ScreenMotion.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/lobby/MergeCamera.h"

namespace Gorvane::Merge::ScreenMotion {

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::KillTweens(*graphic);
    graphic->SetAlpha(alpha);
}

void Fade(engine::Graphic* graphic, float alpha, float seconds, float delay) {
    if (!graphic) return;
    engine::KillTweens(*graphic);
    // Applied directly and not as a tween of no length, so callers that pass 0 and 0 find the
    // alpha set on return. A delay alone still takes the tween path.
    if (seconds <= 0 && delay <= 0) {
        graphic->SetAlpha(alpha);
        return;
    }
    engine::TweenFade(*graphic, alpha, seconds).SetDelay(delay);
}

engine::Tween ScaleSteps(engine::Transform& t, std::initializer_list<ScaleStep> steps) {
    // Setting the target lets KillTweens on the transform stop the whole sequence.
    engine::Tween sequence = engine::Tweens::Sequence().SetTarget(t);
    for (const ScaleStep& step : steps)
        sequence.Append(engine::TweenScale(t, step.scale, step.seconds));
    return sequence;
}

void EnableHintCamera(bool enable) {
    if (const auto hint = MergeHintCamera::Instance()) hint->EnableCamera(enable);
}

}  // namespace Gorvane::Merge::ScreenMotion
