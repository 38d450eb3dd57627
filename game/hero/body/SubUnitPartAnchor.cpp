/*
 * Swaps the sub part held under this anchor: the old one is switched off and a copy of the new one
 * is instantiated.
 */
#include "game/hero/body/SubUnitPartAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/hero/body/SubUnitPart.h"

namespace Gorvane::Unit {

void SubUnitPartAnchor::SetSubPart(engine::Ptr<SubUnitPart> subPart, bool reborn) {
    // Returns before the removal, so a revive keeps the held sub part.
    if (reborn) return;
    RemoveSubPart();
    if (subPart) _subPart = engine::Instantiate(subPart, engine::Ptr<engine::Transform>(&transform()));
}

void SubUnitPartAnchor::RemoveSubPart() {
    const engine::Ptr<SubUnitPart> held = _subPart;
    _subPart = nullptr;
    if (held) held->gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit
