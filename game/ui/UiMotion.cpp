#include "game/ui/UiMotion.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Gorvane::UI {

engine::Tween ScaleSteps(engine::Transform& t, std::initializer_list<ScaleStep> steps, float delay) {
    engine::Tween sequence = engine::Tweens::Sequence();
    sequence.SetTarget(t);
    if (delay > 0) sequence.AppendInterval(delay);
    for (const ScaleStep& step : steps)
        sequence.Append(engine::TweenScale(t, step.scale, step.seconds));
    return sequence;
}

void Fade(engine::Graphic& g, float alpha, float seconds) {
    if (seconds > 0) {
        engine::TweenFade(g, alpha, seconds);
        return;
    }
    engine::KillTweens(g);
    g.SetAlpha(alpha);
}

}  // namespace Gorvane::UI
