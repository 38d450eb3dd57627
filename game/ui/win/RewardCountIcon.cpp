/*
 * Keeps a reward icon's count and label in step and plays its pop.
 */
#include "game/ui/win/RewardCountIcon.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UiMotion.h"

namespace Gorvane::UI {

void RewardCountIcon::AddCount() {
    ++_count;
    if (_counter) _counter->SetText("x" + std::to_string(_count));
}

void RewardCountIcon::Show() {
    // AddCount has already written "x1" for a single reward, so the label is blanked here; a count
    // of 2 keeps its "x2".
    if (_count <= 1 && _counter) _counter->SetText("");
    engine::KillTweens(transform());
    ScaleSteps(transform(), {{1.1f, 0.15f}, {0.9f, 0.115f}, {1.0f, 0.115f}});
}

void RewardCountIcon::SetSprite(engine::Ptr<engine::Sprite> sprite) {
    if (_icon) _icon->SetSprite(sprite);
}

}  // namespace Gorvane::UI
