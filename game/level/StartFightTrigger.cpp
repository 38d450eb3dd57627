/*
 * Hands the first hero that enters the trigger to the zone given through Init, and ignores other
 * colliders.
 */
#include "game/level/StartFightTrigger.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/level/LevelZone.h"

namespace Gorvane::Level {

void StartFightTrigger::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_isCatch || !other) return;
    const auto hero = other->GetComponent<Unit::MainHero::PlayerHero>();
    if (!hero) return;
    if (!_levelZone) {
        engine::Debug::LogWarning(
            "StartFightTrigger '{}': its zone is not set up yet; the hero is not caught", name());
        return;
    }
    // Raised only once a zone is there, so an entry before Init does not use up the trigger, and
    // before the call, so a nested entry cannot start the fight twice.
    _isCatch = true;
    _levelZone->PlayerCatch(hero);
}

}  // namespace Gorvane::Level
