/*
 * Shows an amount on a pooled text: the first one not showing is reused, otherwise a copy of the
 * template is made under this transform and joins the pool.
 */
#include "game/level/AmountFxManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/level/AmountFx.h"

void AmountFxManager::Show(float value, int spriteIndex, int difficultyIndex) {
    engine::Ptr<AmountFx> fx = GetObject();
    if (!fx) fx = Create();
    // Still empty when no copy could be made; the amount is then dropped.
    if (fx) fx->Show(value, spriteIndex, difficultyIndex);
}

engine::Ptr<AmountFx> AmountFxManager::GetObject() {
    // Texts destroyed with a scene or by hand leave the pool.
    std::erase_if(_fxPool, [](const engine::Ptr<AmountFx>& fx) { return !fx; });
    // The purge above lets this loop use each entry without testing it.
    for (const auto& fx : _fxPool) {
        if (fx->IsShow()) continue;
        // A reused text may still sit where its last motion left it.
        fx->transform().SetLocalPosition(engine::Vec3::zero);
        return fx;
    }
    return {};
}

engine::Ptr<AmountFx> AmountFxManager::Create() {
    if (!_origin) {
        engine::Debug::LogWarning("AmountFxManager: '{0}' has no amount text template", gameObject().name());
        return {};
    }
    engine::Ptr<AmountFx> fx = engine::Instantiate(_origin, engine::Ptr<engine::Transform>(&transform()));
    if (fx) _fxPool.push_back(fx);
    return fx;
}
