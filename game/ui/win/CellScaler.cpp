/*
 * Returns a cell's multiplier and pulses its caption as a side effect; a cell without a caption
 * still gives its value.
 */
#include "game/ui/win/CellScaler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/UiMotion.h"

namespace Gorvane::UI {

int CellScaler::GetValue() {
    if (_text) {
        engine::Transform& caption = _text->transform();
        engine::KillTweens(caption);
        ScaleSteps(caption, {{1.1f, 0.125f}, {0.9f, 0.125f}, {1.0f, 0.125f}});
    }
    return _value;
}

}  // namespace Gorvane::UI
