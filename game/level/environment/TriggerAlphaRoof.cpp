/*
 * Tells an alpha roof which way to switch when the hero enters the trigger. The roof comes from
 * Init or from the serialized field; without one an entry does nothing.
 */
#include "game/level/environment/TriggerAlphaRoof.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/level/environment/AlphaRoof.h"

namespace Gorvane::Level::Environment {

void TriggerAlphaRoof::Init(engine::Ptr<AlphaRoof> roof) {
    _alphaRoof = roof;
    if (_helpfulCube) _helpfulCube->SetActive(false);
}

void TriggerAlphaRoof::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other || !other->GetComponent<Unit::MainHero::PlayerHero>()) return;
    if (_alphaRoof) _alphaRoof->Switch(_triggerType);
}

}  // namespace Gorvane::Level::Environment
