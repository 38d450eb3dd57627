#include "game/hero/tentacles/TentacleTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/hero/tentacles/AEatableCharacter.h"
#include "game/hero/tentacles/Tentacle.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void TentacleTip::Update() {
    // It stays at the end of the bone chain, whatever its collider is pushed by.
    transform().SetLocalPosition({0, 0, 0});
}

void TentacleTip::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    Tentacle* tentacle = _tentacle.get();
    if (!tentacle || !_isReady || !other) return;
    const engine::Ptr<AEatableCharacter> character = other->gameObject().GetComponent<AEatableCharacter>();
    if (!character || tentacle->IsEat()) return;
    tentacle->SetTarget(character);
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
