/*
 * Draws a grid's token count as text and a filled bar, and fades its widgets or the badge dot in
 * and out; a widget that is not set is skipped.
 */
#include "game/lobby/GridProgressBar.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Gorvane::Merge {

void GridProgressBar::SetValue(int current, int target) {
    // The casts keep the fraction: 3 of 4 fills 0.75, where integer division would give 0.
    if (_front)
        _front->SetFillAmount(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f);
    if (_progressText) _progressText->SetText(std::to_string(current) + "/" + std::to_string(target));
}

void GridProgressBar::Show(bool visible) {
    const float alpha = visible ? 1.0f : 0.0f;
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(_back.get()), static_cast<engine::Graphic*>(_front.get()),
          static_cast<engine::Graphic*>(_progressText.get())}) {
        if (!g) continue;
        engine::KillTweens(*g);
        engine::TweenFade(*g, alpha, kFadeSeconds);
    }
}

void SwitcherNotification::Show() {
    if (!_circle) return;
    // A fade from Hide may still be running and would pull the alpha back down after it is set to
    // 1.
    engine::KillTweens(*_circle);
    _circle->SetAlpha(1);
}

void SwitcherNotification::Hide() {
    if (!_circle) return;
    engine::KillTweens(*_circle);
    engine::TweenFade(*_circle, 0, kHideSeconds);
}

}  // namespace Gorvane::Merge
