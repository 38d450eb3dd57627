/*
 * Hands out damage areas for reuse and grows the list only when every area in it is busy.
 */
#include "game/enemies/abilities/DamageAreaPool.h"

#include "engine/core/Debug.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/abilities/DamageArea.h"

namespace Gorvane::Unit::Characters::Spell {

engine::Ptr<DamageArea> DamageAreaPool::Take(const engine::Ptr<DamageArea>& origin,
                                             const engine::Ptr<AMissile>& missile, float damage,
                                             float missleLifeTime, std::string_view owner) {
    // Taking does not mark an area busy; Show does. Two calls without a Show between them can
    // return the same area. A reused one skips Init and keeps the damage, life time and missile of
    // its creation.
    if (engine::Ptr<DamageArea> free = LastFree(_areas, [](const DamageArea& a) { return !a.IsShow(); }))
        return free;
    if (!origin) {
        if (!_warned) engine::Debug::LogWarning("{}: no damage area template, it strikes nothing", owner);
        _warned = true;
        return {};
    }
    engine::Ptr<DamageArea> area = engine::Instantiate(origin);
    if (!area) return {};
    area->Init(missile, damage, missleLifeTime);
    _areas.push_back(area);
    return area;
}

}  // namespace Gorvane::Unit::Characters::Spell
