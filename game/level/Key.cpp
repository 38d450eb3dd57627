/*
 * Gives the economy one key when the hero touches it, then switches itself off, even if there is
 * no economy to count it.
 */
#include "game/level/Key.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/services/GameEconomy.h"

namespace Gorvane {

void Key::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other || !other->GetComponent<Unit::MainHero::PlayerHero>()) return;
    if (auto economy = GameEconomy::Instance()) economy->AddKey();
    gameObject().SetActive(false);
}

}  // namespace Gorvane
