#include "game/level/hazards/ATrap.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Level::Trap {

using Unit::MainHero::PlayerHero;

void ATrap::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    const auto hero = other->GetComponent<PlayerHero>();
    if (!hero) return;
    _playerCatch = true;
    TrySetDamage(hero);
}

void ATrap::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (other && other->GetComponent<PlayerHero>()) _playerCatch = false;
}

void ATrap::OnDisable() {
    // The pause's routine ends with the object: a trap switched on again must be able to hit.
    _ignorePlayer = false;
    _playerCatch = false;
}

void ATrap::TrySetDamage(const engine::Ptr<PlayerHero>& hero) {
    if (_ignorePlayer || !hero || hero->IsDeath()) return;
    hero->TakePercentDamage(_damage);
    // The hit may have ended the level and switched this trap off: no pause to wait then.
    if (!isActiveAndEnabled()) return;
    _ignorePlayer = true;
    StartCoroutine(WaitIgnore(hero));
}

engine::Routine ATrap::WaitIgnore(engine::Ptr<PlayerHero> hero) {
    co_await Quarn::Utils::Yielders::Get(_ignorePlayerDuration);
    _ignorePlayer = false;
    if (_playerCatch) TrySetDamage(hero);
}

}  // namespace Gorvane::Level::Trap
