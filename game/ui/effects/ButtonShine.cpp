#include "game/ui/effects/ButtonShine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace Gorvane::UI {

void ButtonShine::OnEnable() {
    Show();
}

void ButtonShine::Show() {
    SetFillAmount(1, true);
}

void ButtonShine::SetFillAmount(float value, bool instant) {
    targetFillPercent = engine::Mathf::Clamp01(value);
    if (instant) {
        Rewind();
        currFillPercent = targetFillPercent;
    }
    // One sweep at a time: a restart replaces the running one.
    StopCoroutine(_sweep);
    _sweep = {};
    if (fillMask && gameObject().activeInHierarchy()) _sweep = StartCoroutine(Sweep());
}

void ButtonShine::Rewind() {
    _steps = 0;
    if (!fillMask) return;
    engine::Rect uv = fillMask->uvRect();
    uv.x = startRectX;
    fillMask->SetUvRect(uv);
}

engine::Routine ButtonShine::Sweep() {
    while (fillMask) {
        co_await engine::WaitForSeconds(kStepSeconds);
        if (!fillMask) co_return;
        engine::Rect uv = fillMask->uvRect();
        if (uv.x > stopRectX) {
            // Counted in whole steps from the start, so the sweep's length does not drift with rounding.
            ++_steps;
            uv.x = startRectX - kStep * static_cast<float>(_steps);
            fillMask->SetUvRect(uv);
            continue;
        }
        co_await engine::WaitForSeconds(delay);
        targetFillPercent = currFillPercent = 1;
        Rewind();
    }
}

}  // namespace Gorvane::UI
