/*
 * Moves the boss door's leaf and switches its collider and nav obstacle along with it. The hero's
 * entry shuts it once; further contacts are ignored until it is opened again, by the hero's death
 * or by enabling the component.
 */
#include "game/level/BossDoor.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/level/DoorMove.h"
#include "game/services/Services.h"

namespace Gorvane::Level {

void BossDoor::OnEnable() {
    ::Services::OnPlayerDead += engine::Delegate<void()>(this, &BossDoor::OpenDoor);
    OpenDoor();
}

void BossDoor::OnDisable() {
    ::Services::OnPlayerDead -= engine::Delegate<void()>(this, &BossDoor::OpenDoor);
}

void BossDoor::OpenDoor() {
    if (_doorModel) MoveDoorLeaf(*_doorModel, _localYStart, kOpenDuration);
    _isClosed = false;
    // The way is free at once, not when the leaf has finished moving.
    if (_collider) _collider->SetEnabled(false);
    if (_obstacle) _obstacle->SetEnabled(false);
}

void BossDoor::CloseDoor() {
    if (_doorModel) MoveDoorLeaf(*_doorModel, _localYEnd, _closedDuration, _closeCurve);
    if (_obstacle) _obstacle->SetEnabled(true);
    if (_collider) _collider->SetEnabled(true);
}

void BossDoor::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_isClosed || !other || !other->GetComponent<Unit::MainHero::PlayerHero>()) return;
    // Set here and not in CloseDoor, so a direct call to CloseDoor leaves the trigger armed.
    _isClosed = true;
    CloseDoor();
}

}  // namespace Gorvane::Level
