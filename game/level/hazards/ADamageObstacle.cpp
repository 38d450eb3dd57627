/*
 * Runs one damage loop against the hero held in _playerHero. A trigger enter or PlayerCatch sets
 * the hero and starts the loop; ResetPlayer, called on exit and on the player's death, clears the
 * hero, and the loop ends at its next check.
 */
#include "game/level/hazards/ADamageObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/hero/PlayerHero.h"
#include "game/level/hazards/ObstacleAnimateController.h"
#include "game/services/Services.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Level::Obstacles {

using Unit::MainHero::PlayerHero;

void ADamageObstacle::OnEnable() {
    Services::OnPlayerDead += {this, &ADamageObstacle::ResetPlayer};
}

void ADamageObstacle::OnDisable() {
    Services::OnPlayerDead -= {this, &ADamageObstacle::ResetPlayer};
}

void ADamageObstacle::Start() {
    if (!_isStatic && _animateController) _animateController->Init(this, false);
}

void ADamageObstacle::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    if (const auto hero = other->GetComponent<PlayerHero>()) {
        _playerHero = hero;
        StartDamageLoop();
    }
    // The hero is taken in before this test, so the loop also runs while the obstacle is switched
    // off. With a delay of 1, a hero who enters then and sees it switched on at 0.4 is first hit
    // at 1.
    if (_ignore) return;
    if (const auto person = other->GetComponent<Unit::Characters::OtherCharacter>())
        person->OnObstacleDeath();
}

void ADamageObstacle::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (other && other->GetComponent<PlayerHero>()) ResetPlayer();
}

void ADamageObstacle::ResetPlayer() {
    _playerHero = nullptr;
    _playerCatch = false;
}

void ADamageObstacle::PlayerCatch(const engine::Ptr<PlayerHero>& player) {
    // Repeated catches are ignored until ResetPlayer clears the flag.
    if (_playerCatch) return;
    _playerCatch = true;
    _playerHero = player;
    StartDamageLoop();
}

void ADamageObstacle::StartDamageLoop() {
    // The loop's first hit runs inside StartCoroutine, before its handle is known: a hit whose
    // listeners catch the hero again must not start a second loop.
    if (_startingLoop || _damageLoop.IsRunning() || !isActiveAndEnabled()) return;
    _startingLoop = true;
    _damageLoop = StartCoroutine(DamageLoop());
    _startingLoop = false;
}

engine::Routine ADamageObstacle::DamageLoop() {
    while (_playerHero) {
        if (!_ignore) {
            // ResetPlayer may clear the member while the hit runs, so the call goes through a
            // copy.
            const engine::Ptr<PlayerHero> hero = _playerHero;
            if (_usePercentDamage)
                hero->TakePercentDamage(_damage);
            else
                hero->TakeDamage(_damage);
        }
        // The hero is tested again only after this wait, so leaving and returning within it keeps
        // the same loop and brings no extra hit.
        co_await Quarn::Utils::Yielders::Get(_delayToSetDamage);
    }
}

}  // namespace Gorvane::Level::Obstacles
