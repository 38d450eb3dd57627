/*
 * Runs one soldier as a state machine: Init builds the states and starts on Idle, FixedUpdate
 * steps the current one, and calls from the brain, the touch trigger and the attack clip are
 * passed to it or checked against it. They share _currentState, which is null until Init; a
 * soldier counts as dead when it points at the death state. The brain's death sets _useTrigger,
 * which turns a touch from harm to the hero into a grab by a tentacle.
 */
#include "game/enemies/brain/BrainSwat.h"

#include <any>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/SoldierBullets.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/brain/BrainSwatProvider.h"
#include "game/enemies/brain/behaviour/BrainSwatStates.h"
#include "game/enemies/people/EmojiCharacter.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesManager.h"

namespace Gorvane::Unit::Characters::Spell::Character {

namespace B = Behaviour;

// Holds the six states by value and gives the five that can be left a list of all six to jump to.
// Death gets no list, since its handlers do nothing. The list points at members, so this object
// must stay where it was built, which the unique_ptr sees to.
struct BrainSwat::States {
    explicit States(BrainSwat& swat)
        : idle(swat), pursue(swat), shot(swat), returnHome(swat), neutral(swat), death(swat) {
        const std::vector<B::Abase_barinSwat*> all{&idle, &pursue, &shot, &returnHome, &neutral, &death};
        for (B::Abase_barinSwat* state : {static_cast<B::Abase_barinSwat*>(&idle),
                                          static_cast<B::Abase_barinSwat*>(&pursue),
                                          static_cast<B::Abase_barinSwat*>(&shot),
                                          static_cast<B::Abase_barinSwat*>(&returnHome),
                                          static_cast<B::Abase_barinSwat*>(&neutral)})
            state->SetAvailableStates(all);
    }
    B::Idle idle;
    B::Pursue pursue;
    B::Shot shot;
    B::ReturnHome returnHome;
    B::Neutral neutral;
    B::Death death;
};

// Defined here, where States is complete, because a unique_ptr can not destroy a type that is only
// declared.
BrainSwat::BrainSwat() = default;
BrainSwat::~BrainSwat() = default;

void BrainSwat::Init(engine::Ptr<Characters::Enemy> enemy) {
    _agent = GetComponent<engine::NavMeshAgent>();
    _enemy = enemy;
    if (_provider) _provider->Init(this);
    if (!_originBullet) engine::Debug::LogWarning("BrainSwat '{}': no bullet template, it can not shoot", name());
    // Tied again (its brain set up once more): the same states, back on watch.
    if (!_states) {
        _states = std::make_unique<States>(*this);
    } else if (_currentState) {
        _currentState->Disable();
    }
    // Set before Enable, since Idle jumps straight to Shot when the brain already has a hero; set
    // afterwards, it would overwrite that jump.
    _currentState = &_states->idle;
    _currentState->Enable();
}

engine::Ptr<MainHero::PlayerHero> BrainSwat::BrainHero() const {
    return ControllerHero(_enemy);
}

void BrainSwat::FixedUpdate() {
    if (_currentState) _currentState->OnFrameUpdate();
}

void BrainSwat::Activate(const engine::Ptr<AUnit>& unit) {
    const auto hero = engine::PtrCast<MainHero::PlayerHero>(unit);
    if (!hero || _isActivate || !_currentState || IsDead()) return;
    if (_emoji) _emoji->Show(kActivationEmoji);
    OtherCharacter::Activate(unit);
    _playerHero = hero;
    _currentState->OnShot(engine::Ptr<engine::Transform>(&hero->transform()));
    _isActivate = true;
}

void BrainSwat::PlayerEscape(const engine::Ptr<MainHero::PlayerHero>& hero) {
    _isActivate = false;
    if (hero && _currentState) _currentState->OnPursing(engine::Ptr<engine::Transform>(&hero->transform()));
}

void BrainSwat::OnBrainDeath() {
    if (_currentState) _currentState->OnNeutral();
    gameObject().SetLayer(kNeutralLayer);
    _useTrigger = true;
}

void BrainSwat::Death() {
    if (IsDead()) return;
    // The base runs while the object is not yet switched off; the death state does that next.
    OtherCharacter::Death();
    if (_currentState) _currentState->OnPlayerEat();
}

bool BrainSwat::IsDead() const {
    return _states && _currentState == &_states->death;
}

void BrainSwat::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    // Not yet tied to a brain, or eaten: a touch means nothing.
    if (!other || !_currentState || IsDead()) return;
    const auto hero = other->GetComponent<MainHero::PlayerHero>();
    if (!hero) return;
    if (!_useTrigger) {
        hero->TakeDamage(kTouchDamage);
        return;
    }
    // A second touch while Grab still waits for a tentacle must not start another.
    if (!_grab.IsRunning() && gameObject().activeInHierarchy()) _grab = StartCoroutine(Grab(hero));
}

engine::Routine BrainSwat::Grab(engine::Ptr<MainHero::PlayerHero> hero) {
    while (true) {
        if (const engine::Ptr<MainHero::Tentacle::Tentacle> tentacle = _tentacle) {
            tentacle->SetHardTarget(this);
            co_return;
        }
        // Every tentacle busy: ask again in the next frame.
        const auto manager = hero ? hero->TentaclesManager() : nullptr;
        // Once a tentacle is found the loop goes round without a pause and hands the soldier over
        // in the same frame.
        _tentacle = manager ? manager->GetFreeTentacles() : nullptr;
        if (!_tentacle) co_await engine::NextFrame{};
    }
}

void BrainSwat::Shot() {
    // Activate is what fills _playerHero; when Idle went to Shot by itself it may still be empty,
    // so the brain's hero is asked for.
    const engine::Ptr<MainHero::PlayerHero> hero = _playerHero ? _playerHero : BrainHero();
    if (!hero || IsDead()) return;
    const engine::Ptr<Characters::Bullet> bullet = TakeBullet();
    if (!bullet) return;
    bullet->SetDamageValue(_damage);
    FireSoldierBullet(*bullet, _bulletSpawn ? *_bulletSpawn : transform(), hero);
}

engine::Ptr<Characters::Bullet> BrainSwat::TakeBullet() {
    return TakeSoldierBullet(_bulletsPool, _originBullet, _bulletSpawn ? *_bulletSpawn : transform(), *this);
}

void BrainSwat::ReturnToPool(const engine::Ptr<Characters::Bullet>& bullet) {
    // The bullet is only switched off here; _bulletsPool itself is not changed.
    if (bullet) bullet->gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::Characters::Spell::Character
