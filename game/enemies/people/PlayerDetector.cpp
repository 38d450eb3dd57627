/*
 * Counts the walls inside a person's trigger and passes an entering hero on to that person only
 * while the count is zero. The hero is tested on entry alone, so one ignored because of a wall is
 * not reported when the wall leaves.
 */
#include "game/enemies/people/PlayerDetector.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/hero/PlayerHero.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::Characters {

void PlayerDetector::OnEnable() {
    Services::OnDoctorDetection += {this, &PlayerDetector::SetDetect};
}

void PlayerDetector::OnDisable() {
    Services::OnDoctorDetection -= {this, &PlayerDetector::SetDetect};
}

void PlayerDetector::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!_detect || !other) return;
    if (other->GetComponent<engine::NavMeshObstacle>()) {
        ++_walls;
        return;
    }
    if (_walls > 0 || !_character) return;
    if (const auto hero = other->GetComponent<MainHero::PlayerHero>()) _character->Activate(hero);
}

void PlayerDetector::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (!_detect || !other || !other->GetComponent<engine::NavMeshObstacle>()) return;
    // A wall that entered while detection was off was not counted, so its exit must not push the
    // count below zero.
    if (_walls > 0) --_walls;
}

}  // namespace Gorvane::Unit::Characters
