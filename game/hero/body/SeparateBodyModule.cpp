/*
 * Keeps at most one instantiated part under this object and hands it to the body constructor for
 * attaching. Setting a part first clears the held one, so a null part just leaves the module
 * empty.
 */
#include "game/hero/body/SeparateBodyModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/hero/body/UnitPart.h"

namespace Gorvane::Unit::MainHero {

void SeparateBodyModule::SetBodyPart(engine::Ptr<UnitPart> part) {
    ResetBodyPart();
    if (!part) return;
    _currentUnitPart = engine::Instantiate(part, engine::Ptr<engine::Transform>(&transform()));
    if (!_currentUnitPart) return;
    // Zeroed before the constructor attaches the part, so this cannot overwrite a placement made
    // there.
    _currentUnitPart->transform().SetLocalPosition({0, 0, 0});
    if (_bodyConstructor) _bodyConstructor->SetBodyPart({_currentUnitPart});
    _isUse = true;
}

void SeparateBodyModule::ResetBodyPart() {
    const engine::Ptr<UnitPart> held = _currentUnitPart;
    _currentUnitPart = nullptr;
    if (held) held->gameObject().SetActive(false);
    _isUse = false;
}

}  // namespace Gorvane::Unit::MainHero
