/*
 * Runs an enemy's fight through a small state machine. Init builds the states and links the
 * ability to the animation provider, Activate hands the fight to the enemy's behaviour or starts
 * the attack here, and Update passes frames to the current state. Init has to come first: before
 * it there is no enemy, spell or state to act on.
 */
#include "game/enemies/BehaviourController.h"

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyProvider.h"
#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/enemies/controller/ControllerStates.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::Characters::EnemyController {

// The states are built together because their lists of allowed successors hold each other's
// addresses. Attack may follow itself, no list leads back to Idle, and Death leads only to Death.
struct BehaviourController::States {
    explicit States(BehaviourController& owner) : idle(owner), attack(owner), death(owner) {
        idle.SetAvailableStates({&attack, &death});
        attack.SetAvailableStates({&attack, &death});
        death.SetAvailableStates({&death});
    }
    EnemyController::Idle idle;
    EnemyController::Attack attack;
    EnemyController::Death death;
};

// Defined here, where States is a complete type, as the unique_ptr members need that to destroy
// it.
BehaviourController::BehaviourController() = default;
BehaviourController::~BehaviourController() = default;

void BehaviourController::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
    _animator = enemy ? enemy->Animator() : nullptr;
    if (_useAnimationEventAttack) {
        if (!_enemyProvider) {
            engine::Debug::LogWarning(
                "BehaviourController '{}': animation-event attacks without an enemy provider", name());
        } else if (enemy && enemy->Spell()) {
            _enemyProvider->Init(enemy->Spell());
        } else if (enemy && enemy->EnemyBehav()) {
            _enemyProvider->Init(enemy->EnemyBehav());
        }
    }
    _retiredStates = std::move(_states);
    ++_statesGeneration;
    _states = std::make_unique<States>(*this);
    // Both raw pointers may still point into the old set, so they are moved off it before Update
    // destroys it.
    _previousState = nullptr;
    _currentState = &_states->idle;
}

void BehaviourController::Activate(engine::Ptr<MainHero::PlayerHero> hero) {
    _playerHero = hero;
    // On this path _isActivate keeps its value and no state is told of an attack.
    if (_enemy && _enemy->EnemyBehav()) {
        _enemy->EnemyBehav()->StartBehav(hero);
        return;
    }
    _isActivate = true;
    if (_currentState) _currentState->OnAttack();
    Attack();
}

void BehaviourController::Attack() {
    const engine::Ptr<Spell::ASpell> spell = _enemy ? _enemy->Spell() : nullptr;
    if (!spell) return;
    // Without animation events the spell fires at once. With them, a fast attack fires here only
    // under _useAutoAttack, and a slow one gets just its warning.
    if (!_useAnimationEventAttack) {
        spell->Activate();
    } else if (fastAttack) {
        // Otherwise the clip's events fire the ability through the provider.
        if (_useAutoAttack) spell->Activate();
    } else {
        spell->OnWarning();
    }
}

void BehaviourController::Looking(bool value) {
    if (_currentState) _currentState->OnLook(value);
}

void BehaviourController::Diactivate() {
    _isActivate = false;
    if (_enemy && _enemy->Spell()) _enemy->Spell()->Diactivate();
}

void BehaviourController::HardDiactivate() {
    _isActivate = false;
    if (_enemy && _enemy->Spell()) _enemy->Spell()->HardReset();
}

void BehaviourController::Death() {
    // The spell is stopped before the state hears of the death; _isActivate is left as it is.
    if (_enemy && _enemy->Spell()) _enemy->Spell()->Diactivate();
    if (_currentState) _currentState->OnDeath();
}

void BehaviourController::ContinueLook() {
    if (_states) _states->attack.ContinueLook();
}

void BehaviourController::OnEnable() {
    Services::OnPlayerDead += engine::Delegate<void()>(this, &BehaviourController::OnPlayerDead);
    Services::OnPlayerReborn += engine::Delegate<void()>(this, &BehaviourController::OnPlayerReborn);
}

void BehaviourController::OnDisable() {
    Services::OnPlayerDead -= engine::Delegate<void()>(this, &BehaviourController::OnPlayerDead);
    Services::OnPlayerReborn -= engine::Delegate<void()>(this, &BehaviourController::OnPlayerReborn);
}

void BehaviourController::Update() {
    if (_currentState && _startLevel) _currentState->OnFrameUpdate();
    // Done after the state's call has returned, so an Init made inside OnFrameUpdate does not
    // destroy the state that is still running.
    _retiredStates.reset();
}

void BehaviourController::OnPlayerDead() {
    playerDeath = true;
    _isActivate = false;
}

void BehaviourController::OnPlayerReborn() {
    playerDeath = false;
    _isActivate = true;
}

}  // namespace Gorvane::Unit::Characters::EnemyController
