/*
 * Each call shows one text: the first pooled entry that is not showing is reused, and a new one is
 * instantiated under this object only when none is free.
 */
#include "game/level/PlusOneManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/level/PlusOneFx.h"

void PlusOneManager::Show() {
    // Entries whose object is gone are dropped first, because the search below calls IsShow()
    // through each pointer.
    std::erase_if(_textObjects, [](const engine::Ptr<PlusOneFx>& fx) { return !fx; });
    const auto free = std::find_if(_textObjects.begin(), _textObjects.end(),
                                   [](const engine::Ptr<PlusOneFx>& fx) { return !fx->IsShow(); });
    engine::Ptr<PlusOneFx> fx = free != _textObjects.end() ? *free : engine::Ptr<PlusOneFx>{};
    if (!fx) {
        if (!_textOrigin) {
            engine::Debug::LogWarning("PlusOneManager: '{0}' has no text template", gameObject().name());
            return;
        }
        fx = engine::Instantiate(_textOrigin, engine::Ptr<engine::Transform>(&transform()));
        if (!fx) return;
        _textObjects.push_back(fx);
    }
    fx->Show();
}
