#include "game/level/DoorChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::Level {

void DoorChecker::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other || !other->GetComponent<Unit::MainHero::PlayerHero>()) return;
    _playerCatch = true;
    UI::UIEventServices::CallOnHideCompas();
}

}  // namespace Gorvane::Level
