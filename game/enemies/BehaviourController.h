#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "foundation/statemachine/IStateObject.h"
#include "game/enemies/controller/Ibase_behaviour.h"

namespace engine {
class Animator;
}  // namespace engine
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero
namespace Gorvane::Unit::Characters {
class Enemy;
class EnemyProvider;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::Characters::EnemyController {

class Abase_controller;

// Decides how an enemy starts fighting the hero, fires its ability, keeps it turned to the hero and
// pauses while the hero is dead. Its states: Idle, Attack and Death.
class BehaviourController : public engine::Behaviour,
                            public Tolvic::StateMachine::IStateObject<Ibase_behaviour> {
public:
    BehaviourController();
    ~BehaviourController() override;

    // First in the enemy's Init: builds the states with Idle current (not entered).
    void Init(engine::Ptr<Enemy> enemy);
    // The fight begins: a behaviour takes it over, else the controller attacks itself.
    void Activate(engine::Ptr<MainHero::PlayerHero> hero);
    // Fires the ability as the attack flags say.
    void Attack();
    void Looking(bool value);
    void Diactivate();
    void HardDiactivate();
    void ResetPursuit() { _isActivate = false; }
    // The enemy's death: the ability stops, the state goes to Death.
    void Death();

    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }
    const engine::Ptr<MainHero::PlayerHero>& playerHero() const { return _playerHero; }
    bool IsActivate() const { return _isActivate; }
    void SetIsActivate(bool value) { _isActivate = value; }
    const engine::Ptr<Enemy>& OwnerEnemy() const { return _enemy; }
    float ReactionDuration() const { return _reactionDuration; }
    bool AnimationEvent() const { return _useAnimationEventAttack; }
    bool FastAttack() const { return fastAttack; }
    bool Melee() const { return melee; }
    void SetMelee(bool value) { melee = value; }
    bool UseTrigger() const { return useTrigger; }
    bool PlayerDeath() const { return playerDeath; }
    const engine::Ptr<EnemyProvider>& Provider() const { return _enemyProvider; }
    // Counts the Inits; a tween started by an older set of states checks it before calling back.
    std::uint32_t StatesGeneration() const { return _statesGeneration; }
    void ContinueLook();

    Ibase_behaviour* CurrentState() const override { return _currentState; }
    void SetCurrentState(Ibase_behaviour* state) override { _currentState = state; }
    void SetPreviousState(Ibase_behaviour* state) override { _previousState = state; }
    Ibase_behaviour* PreviousState() const { return _previousState; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_startLevel", _startLevel);
        v("_reactionDuration", _reactionDuration);
        v("_useAnimationEventAttack", _useAnimationEventAttack);
        v("_enemyProvider", _enemyProvider);
        v("_useAutoAttack", _useAutoAttack);
        v("fastAttack", fastAttack);
        v("melee", melee);
        v("useTrigger", useTrigger);
    }

private:
    struct States;

    void OnPlayerDead();
    void OnPlayerReborn();

    Ibase_behaviour* _currentState = nullptr;
    Ibase_behaviour* _previousState = nullptr;
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<MainHero::PlayerHero> _playerHero;
    bool _isActivate = false;
    engine::Ptr<Enemy> _enemy;
    bool _startLevel = false;
    float _reactionDuration = 0.25f;
    bool _useAnimationEventAttack = false;
    engine::Ptr<EnemyProvider> _enemyProvider;
    bool _useAutoAttack = false;
    bool fastAttack = true;
    bool melee = false;
    bool useTrigger = false;
    bool playerDeath = false;

    std::uint32_t _statesGeneration = 0;
    std::unique_ptr<States> _states;
    // States replaced by a second Init stay alive until the next frame: that Init may run inside one.
    std::unique_ptr<States> _retiredStates;
};

}  // namespace Gorvane::Unit::Characters::EnemyController
