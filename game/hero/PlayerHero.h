#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "foundation/statemachine/IStateObject.h"
#include "game/hero/AUnit.h"
#include "game/hero/behaviour/Ibase_behaviour.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Animator;
class FloatingJoystick;
class ParticleSystem;
class Routine;
}  // namespace engine
class AmountFxManager;
class LookToTarget;
namespace Quarn::Events {
class LESAggregator;
}  // namespace Quarn::Events
namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace Gorvane::Unit::MainHero {

class AdditionalSpellManager;
class AEnemyWave;
class BodyConstructor;
class MainHeroProvider;
class PlayerHealth;
namespace Tentacle {
class DeathTentacles;
class TentaclesManager;
}  // namespace Tentacle
namespace Movement {
class MovementController;
}  // namespace Movement
namespace Behaviour {
class Abase_mainHero;
class Idle;
class Run;
class Death;
}  // namespace Behaviour

// The player's monster: the one object the level, the enemies, the lobby and the UI talk to. It
// wires its movement and health, runs its idle, run and death states, searches the running wave for
// the enemy to attack and carries the death, the one revive, the win and the loss. A lobby preview
// (`_fakeInit`) only sets up its looks.
class PlayerHero : public AUnit,
                   public Tolvic::StateMachine::IStateObject<MainHero::Behaviour::Ibase_behaviour> {
public:
    static constexpr float kSearchDistance = 100;
    static constexpr float kSearchPeriod = 0.2f;
    static constexpr float kInvulnerabilityTime = 2;
    static constexpr const char* kTentaclesCountKey = "UPDTentaclesCount";
    // Where a lobby tentacle change puts the fresh tentacles manager.
    static constexpr engine::Vector3 kPreviewTentaclesPosition{0, -0.127f, 0};

    PlayerHero();
    ~PlayerHero() override;

    // --- level ---
    void Init(engine::Ptr<Level::LevelManager> manager, engine::Ptr<engine::FloatingJoystick> joystick,
              bool test);
    // Starts (or restarts) the target search against the wave; one search runs per hero.
    void ToStartAttack(engine::Ptr<AEnemyWave> wave);
    void StopAttackEnemy();
    void OnZoneCompleted();
    void TakeDamage(float damage);
    // Damage of `percent` of the life's start health; a revive's invulnerability does not block it.
    void TakePercentDamage(float percent);
    void ReciveryHealth(float percentage);
    // Called by the health when it is spent.
    void OnPlayerDead();
    void GameLose();
    // The revive: back in place with 2 s of invulnerability, fighting the same wave.
    void Reset();
    void GameWin();
    void StopRun(bool stop);

    // --- lobby preview ---
    void FakeInit();
    void SetBodyPart(engine::Ptr<Merge::BodyItem> item, engine::Ptr<Merge::BodyItem> previous);
    void SwitchDeafult(engine::Ptr<Merge::BodyItem> item);
    void UpdateTentaclesIndex(int index);
    // The merge screen's preview attack: the spells, then the tentacles.
    void FakeAttack();

    // --- editor bindings ---
    void Bounce();
    void SetBlockRotate(bool block);
    void SetIdleTentacles();
    void SaveStartTransform();
    void SetStartTransform();

    // --- read by other parts ---
    const engine::Ptr<Movement::MovementController>& MovementController() const { return _moveController; }
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }
    const engine::Ptr<MainHero::PlayerHealth>& PlayerHealth() const { return _playerHealth; }
    const engine::Ptr<MainHero::BodyConstructor>& BodyConstructor() const { return _bodyConstructor; }
    const engine::Ptr<Tentacle::TentaclesManager>& TentaclesManager() const { return _tentaclesManager; }
    const engine::Ptr<AdditionalSpellManager>& SpellManager() const { return _spellManager; }
    // The template the severed tentacles are made from; DeathTentaclesInstance is the one made.
    const engine::Ptr<Tentacle::DeathTentacles>& DeathTentacles() const { return _originDeathTentacles; }
    const engine::Ptr<Tentacle::DeathTentacles>& DeathTentaclesInstance() const { return _deathTentacles; }
    const engine::Ptr<Quarn::Events::LESAggregator>& Aggregator() const { return _aggregator; }
    const engine::Ptr<::LookToTarget>& LookToTarget() const { return _lookToTarget; }
    const engine::Ptr<AmountFxManager>& AmountFx() const { return _amountFx; }
    bool IsReborn() const { return _isReborn; }
    bool IsDeath() const { return _isDeath; }
    bool IsInvulnerable() const { return _invulnerability; }
    bool IsAttacking() const { return _startAttack; }
    const engine::Vector3& CurrentGamePlayPosition() const { return _currentPosition; }
    // The enemy the last search pass chose; empty once the hero stopped attacking.
    const engine::Ptr<AUnit>& CurrentTarget() const { return _currentTarget; }
    float CurrentIdleValue() const { return currentIdleValue; }
    float CurrentRunValue() const { return currentRunValue; }

    MainHero::Behaviour::Ibase_behaviour* CurrentState() const override { return _currentState; }
    void SetCurrentState(MainHero::Behaviour::Ibase_behaviour* state) override { _currentState = state; }
    void SetPreviousState(MainHero::Behaviour::Ibase_behaviour* state) override { _previousState = state; }
    MainHero::Behaviour::Ibase_behaviour* PreviousState() const { return _previousState; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_fakeInit", _fakeInit);
        v("_aggregator", _aggregator);
        v("_heroProvider", _heroProvider);
        v("_originDeathTentacles", _originDeathTentacles);
        v("_playerHealth", _playerHealth);
        v("_originTentaclesManager", _originTentaclesManager);
        v("_speed", _speed);
        v("_rebornFx", _rebornFx);
        v("_amountFx", _amountFx);
    }

private:
    struct States;

    void BuildStates();
    engine::Routine Search();
    void SearchPass();
    void AttackEnemy(std::size_t index);
    // Each anchored part's animation overrides set the idle and run blends (a later anchor wins).
    void ApplyPartAnimationOverrides();
    // A fresh tentacles manager from the template in the live one's place; the old one is switched off.
    void ReplaceTentaclesManager();
    // The copies a revive and the deaths of a level take, built asleep when the level sets the hero
    // up so the fight wakes them instead of building them.
    void BuildSpares();
    engine::Ptr<Tentacle::DeathTentacles> TakeDeathTentacles();
    void WakeSpareTentacles();
    engine::Routine Invulnerability();

    Tolvic::Observer::ChangedEventHandler MovementListener();
    void OnMovementEvent(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    void OnSetCurrentIdleAnimation(float value) { currentIdleValue = value; }
    void OnSetCurrentRunAnimation(float value) { currentRunValue = value; }
    void OnActionHand(MinigunAttack action);
    void OnBlockMovement(bool block);

    bool _fakeInit = false;
    MainHero::Behaviour::Ibase_behaviour* _currentState = nullptr;
    MainHero::Behaviour::Ibase_behaviour* _previousState = nullptr;
    engine::Ptr<Quarn::Events::LESAggregator> _aggregator;
    engine::Ptr<MainHeroProvider> _heroProvider;
    engine::Ptr<Movement::MovementController> _moveController;
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<MainHero::BodyConstructor> _bodyConstructor;
    engine::Ptr<Tentacle::TentaclesManager> _tentaclesManager;
    engine::Vector3 _scale{1, 1, 1};
    engine::Ptr<::LookToTarget> _lookToTarget;
    engine::Ptr<Tentacle::DeathTentacles> _originDeathTentacles;
    engine::Ptr<Tentacle::DeathTentacles> _deathTentacles;
    // One death before the revive and one after it; the one revive's tentacles.
    std::vector<engine::Ptr<Tentacle::DeathTentacles>> _spareDeathTentacles;
    engine::Ptr<Tentacle::TentaclesManager> _spareTentaclesManager;
    bool _spareAwake = false;  // the spare manager was woken with the level and waits switched off
    engine::Ptr<MainHero::PlayerHealth> _playerHealth;
    engine::Ptr<Tentacle::TentaclesManager> _originTentaclesManager;
    engine::Ptr<Level::LevelManager> _manager;
    engine::Ptr<engine::FloatingJoystick> _joystick;
    bool _isReborn = false;
    engine::Vector3 _currentPosition{0, 0, 0};
    engine::Vector3 _currentRotation{0, 0, 0};
    float _speed = 0;
    float currentIdleValue = 1;
    float currentRunValue = 0;
    bool _isDeath = false;
    engine::Ptr<AdditionalSpellManager> _spellManager;
    bool _invulnerability = false;
    engine::Ptr<engine::ParticleSystem> _rebornFx;
    engine::Ptr<AmountFxManager> _amountFx;
    bool _startAttack = false;
    engine::Ptr<AEnemyWave> _currentWave;
    bool _win = false;

    engine::Ptr<AUnit> _currentTarget;
    engine::RoutineHandle _search{};
    std::unique_ptr<States> _states;
    // States replaced by a rebuild stay alive until the next frame: the rebuild may run inside one.
    std::vector<std::unique_ptr<States>> _retiredStates;
};

}  // namespace Gorvane::Unit::MainHero
