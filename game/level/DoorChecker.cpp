/*
 * Latches the hero's passage through a zone door and hides the compass at that moment. Enter and
 * stay events both lead to Catch, which refuses while the door is shut.
 */
#include "game/level/DoorChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/level/LevelZoneDoor.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::Level {

bool DoorChecker::DoorShut() {
    // The parent search runs once, even if it finds nothing; with no door above, the way counts as
    // open.
    if (!_doorLooked) {
        _doorLooked = true;
        _door = GetComponentInParent<LevelZoneDoor>();
    }
    return _door && _door->IsClosed();
}

bool DoorChecker::IsHero(const engine::Ptr<engine::Collider>& other) const {
    return other && other->GetComponent<Unit::MainHero::PlayerHero>();
}

void DoorChecker::Catch(const engine::Ptr<engine::Collider>& other) {
    if (DoorShut() || !IsHero(other)) return;
    _playerCatch = true;
    UI::UIEventServices::CallOnHideCompas();
}

void DoorChecker::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    Catch(other);
}

void DoorChecker::OnTriggerStay(engine::Ptr<engine::Collider> other) {
    // Stay events repeat, so the latch keeps the compass call to one.
    if (!_playerCatch) Catch(other);
}

}  // namespace Gorvane::Level
