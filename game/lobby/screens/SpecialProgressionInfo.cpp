/*
 * Drives one milestone row: Init stores the target level and writes the texts, CheckActive then
 * picks the description's colour against that level, and the fades and delayed destruction are
 * left to the owner's timing.
 */
#include "game/lobby/screens/SpecialProgressionInfo.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Graphic.h"
#include "game/lobby/screens/ScreenMotion.h"

namespace Gorvane::Merge {

void SpecialProgressionInfo::Init(int level, const std::string& description, int indexColor) {
    _targetLevel = level;
    if (_levelValue) _levelValue->SetText(std::to_string(level));
    if (_levelBar) {
        if (_levelColors.empty()) {
            engine::Debug::LogWarning("{0}: no level colours; the row keeps its own", gameObject().name());
        } else {
            const int last = static_cast<int>(_levelColors.size()) - 1;
            // With three colours, index 1 takes the second, 5 is clamped to 2 and takes the last,
            // and -1 takes the first.
            _levelBar->SetColor(_levelColors[static_cast<std::size_t>(std::clamp(indexColor, 0, last))]);
        }
    }
    if (_description) _description->SetText(description);
}

void SpecialProgressionInfo::CheckActive(int level) {
    // Reaching the level is enough: a target of 5 is locked at 4 and active at 5. Before Init the
    // target is 0, so the comparison means nothing yet.
    if (_description) _description->SetColor(level < _targetLevel ? _lockColor : _activeColor);
}

void SpecialProgressionInfo::FadeAll(float alpha, float duration) const {
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(_bar.get()), static_cast<engine::Graphic*>(_levelBar.get()),
          static_cast<engine::Graphic*>(_levelValue.get()), static_cast<engine::Graphic*>(_level.get()),
          static_cast<engine::Graphic*>(_description.get())})
        ScreenMotion::Fade(g, alpha, duration);
}

void SpecialProgressionInfo::Show(float duration) {
    FadeAll(1, duration);
}

void SpecialProgressionInfo::Hide(float duration) {
    FadeAll(0, duration);
}

void SpecialProgressionInfo::Disable(float delay) {
    WaitDestroy(delay);
}

void SpecialProgressionInfo::WaitDestroy(float delay) {
    // Removes the row's whole game object; a delay shorter than a running fade would cut that fade
    // off.
    engine::Destroy(&gameObject(), delay);
}

}  // namespace Gorvane::Merge
