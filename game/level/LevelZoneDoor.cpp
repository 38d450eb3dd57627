/*
 * Moves a door's leaf between its open and closed heights and passes the hero's entry on to the
 * zone. The zone answers that entry by calling CloseDoor, and ZoneCompleted later opens the door
 * for good.
 */
#include "game/level/LevelZoneDoor.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/level/DoorMove.h"
#include "game/level/LevelZone.h"

namespace Gorvane::Level {

void LevelZoneDoor::OpenDoor() {
    if (_doorModel) MoveDoorLeaf(*_doorModel, _localYStart, kOpenDuration);
    // The flag flips as the move starts, not when the leaf arrives.
    _isClosed = false;
}

void LevelZoneDoor::CloseDoor() {
    if (_doorModel) MoveDoorLeaf(*_doorModel, _localYEnd, _closedDuration, _closeCurve);
    _isClosed = true;
}

void LevelZoneDoor::ZoneCompleted() {
    _zoneIsCompleted = true;
    OpenDoor();
}

void LevelZoneDoor::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    // A closing door already counts as closed, so entering it mid-move does not reach the zone.
    if (_zoneIsCompleted || _isClosed || !other) return;
    const auto hero = other->GetComponent<Unit::MainHero::PlayerHero>();
    if (!hero) return;
    if (_levelZone)
        _levelZone->PlayerCatch(hero);
    else
        engine::Debug::LogWarning("LevelZoneDoor '{}': its zone is not set up yet; the hero is not caught",
                                  name());
}

}  // namespace Gorvane::Level
