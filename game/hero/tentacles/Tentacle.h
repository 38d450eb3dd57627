#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "foundation/EComponent.h"
#include "foundation/statemachine/IStateObject.h"
#include "game/hero/tentacles/TentacleSide.h"
#include "game/hero/tentacles/behaviour/Ibase_behaviour.h"
#include "game/level/settings/TentacleState.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace engine {
class Material;
class Routine;
class SkinnedMeshRenderer;
class TailAnimator;
class Transform;
}  // namespace engine
namespace Gorvane::Settings {
class TentaclesData;
}  // namespace Gorvane::Settings
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::MainHero::Tentacle {

class AEatableCharacter;
class AimTentacle;
class TentacleCore;
class TentaclesManager;
class TentacleTip;

// The lengths and times of one tentacle's states, set per tentacle in the editor.
struct TentacleStateSettings {
    Settings::TentacleState TentacleState = Settings::TentacleState::Idle;  // not read
    float _defaultLenghtValue = 1;
    float _maxLenghtValue = 3;
    float _resetTime = 0.5f;
    float _targetTime = 0.5f;
    float _fillingCoreTime = 0.3f;
    float _dockingTime = 0.6f;
    float _hiddingCoreTime = 0.3f;
    float _eatTime = 0.6f;
    float _enemyTargetTime = 0.5f;
    float _enemyMaxLenghtValue = 2;
    float _changeTransformTime = 0.5f;
    float _fillingEnemyCoreTime = 0.3f;
    float _tentacleCoreScaleDivider = 1;
    float _minTentacleCoreScale = 0.1f;
    engine::AnimationCurve _moveYEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _enemyEatTime = 0.5f;
    float _pullingSpeed = 5;
    engine::AnimationCurve _enemyScaleEase = engine::AnimationCurve::Linear(0, 0, 1, 1);

    float DefaultLenghtValue() const { return _defaultLenghtValue; }
    float MaxLenghtValue() const { return _maxLenghtValue; }
    float ResetTime() const { return _resetTime; }
    float TargetTime() const { return _targetTime; }
    float FillingCoreTime() const { return _fillingCoreTime; }
    float DockingTime() const { return _dockingTime; }
    float HiddingCoreTime() const { return _hiddingCoreTime; }
    float EatTime() const { return _eatTime; }
    float EnemyTargetTime() const { return _enemyTargetTime; }
    float EnemyMaxLenghtValue() const { return _enemyMaxLenghtValue; }
    float ChangeTransformTime() const { return _changeTransformTime; }
    float FillingEnemyCoreTime() const { return _fillingEnemyCoreTime; }
    float TentacleCoreScaleDivider() const { return _tentacleCoreScaleDivider; }
    float MinTentacleCoreScale() const { return _minTentacleCoreScale; }
    const engine::AnimationCurve& MoveYEase() const { return _moveYEase; }
    float EnemyEatTime() const { return _enemyEatTime; }
    float PullingSpeed() const { return _pullingSpeed; }
    const engine::AnimationCurve& EnemyScaleEase() const { return _enemyScaleEase; }

    template <class V>
    void Fields(V& v) {
        v("TentacleState", TentacleState);
        v("_defaultLenghtValue", _defaultLenghtValue);
        v("_maxLenghtValue", _maxLenghtValue);
        v("_resetTime", _resetTime);
        v("_targetTime", _targetTime);
        v("_fillingCoreTime", _fillingCoreTime);
        v("_dockingTime", _dockingTime);
        v("_hiddingCoreTime", _hiddingCoreTime);
        v("_eatTime", _eatTime);
        v("_enemyTargetTime", _enemyTargetTime);
        v("_enemyMaxLenghtValue", _enemyMaxLenghtValue);
        v("_changeTransformTime", _changeTransformTime);
        v("_fillingEnemyCoreTime", _fillingEnemyCoreTime);
        v("_tentacleCoreScaleDivider", _tentacleCoreScaleDivider);
        v("_minTentacleCoreScale", _minTentacleCoreScale);
        v("_moveYEase", _moveYEase);
        v("_enemyEatTime", _enemyEatTime);
        v("_pullingSpeed", _pullingSpeed);
        v("_enemyScaleEase", _enemyScaleEase);
    }
};

// One tentacle of the hero's body: a bone chain on the tail animator whose end reaches for the aim
// point, with a tip that seizes people, a core that holds them and a spawn point for its shots. Its
// eight states (Behaviour/) decide what it does; the tentacles manager activates and drives it.
class Tentacle final : public EComponent, public Tolvic::StateMachine::IStateObject<MainHero::Tentacle::Behaviour::Ibase_behaviour> {
public:
    using SkinSlot = Quarn::Events::Components::CharacterSkinComponent::SkinType;

    // IK angle limits per bone from the chain's root, and the twist allowed to each.
    static constexpr std::array<int, 11> kIKAngleLimits{0, 0, 0, 0, 101, 117, 107, 115, 115, 129, 115};
    static constexpr float kIKTwistAngleLimit = 20;
    static constexpr int kMeshLayer = 13;
    static constexpr float kShowTime = 0.5f;

    Tentacle();
    ~Tentacle() override;

    void Init(engine::Ptr<MainHero::PlayerHero> hero, engine::Ptr<TentaclesManager> manager,
              engine::Ptr<Settings::TentaclesData> data, engine::Ptr<engine::Material> tentacleMaterial,
              engine::Ptr<engine::Material> coreMaterial, engine::Ptr<engine::Transform> dockingAnchor);
    // Builds the eight states, each allowed to go to any, and enters Idle.
    void InitStates(engine::Ptr<Settings::TentaclesData> data);
    void MetaInit(engine::Ptr<Settings::TentaclesData> data) { InitStates(data); }

    void AttackEnemy(engine::Ptr<engine::Transform> enemy);
    // The lobby preview's attack: the tentacle aims at the lobby camera.
    void FakeAttack();
    void OnEndAttackEnemy();
    // A volley's order; only an aiming tentacle answers it.
    void Shot();
    // Launches one pooled shot from the spawn point at the aim.
    void SpawnBullet();

    // Reach for a person (the manager's queue, or a soldier handing itself over with SetHardTarget).
    void LookToAim(engine::Ptr<AEatableCharacter> character);
    void SetHardTarget(engine::Ptr<AEatableCharacter> character);
    // The ready tip touched a person: the tentacle takes it and the person dies.
    void SetTarget(engine::Ptr<AEatableCharacter> character);
    // Drops the person it reaches for, if any, and tells its state the target is gone.
    void ResetTarget();
    // The next queued person, if any.
    void OnEndEatCharacter();
    void SetEnemyTarget(engine::Ptr<engine::Transform> point, const engine::Vector3& scale);
    void StartEnemyEat(engine::Ptr<engine::Transform> point);
    // Grows the tentacle from nothing (show) or shrinks it away in half a second.
    void ShowTenacle(bool show);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- read by the states, the manager and the people ---
    MainHero::Tentacle::Behaviour::Ibase_behaviour* CurrentState() const override { return _currentState; }
    void SetCurrentState(MainHero::Tentacle::Behaviour::Ibase_behaviour* state) override { _currentState = state; }
    void SetPreviousState(MainHero::Tentacle::Behaviour::Ibase_behaviour* state) override { _previousState = state; }
    MainHero::Tentacle::Behaviour::Ibase_behaviour* PreviousState() const { return _previousState; }

    SkinSlot SkinType() const { return _skinType; }
    const engine::Ptr<engine::SkinnedMeshRenderer>& MeshRenderer() const { return _meshRenderer; }
    const engine::Ptr<engine::TailAnimator>& Tail() const { return _tail; }
    const engine::Ptr<TentacleTip>& Tip() const { return _tip; }
    const engine::Ptr<AimTentacle>& Aim() const { return _aim; }
    const engine::Ptr<engine::Transform>& BulletSpawnPoint() const { return _bulletSpawnPoint; }
    const engine::Ptr<AEatableCharacter>& Target() const { return _target; }
    void SetTargetCharacter(engine::Ptr<AEatableCharacter> character) { _target = character; }
    const engine::Ptr<TentacleCore>& Core() const { return _tentacleCore; }
    const engine::Ptr<TentaclesManager>& tentaclesManager() const { return _tentaclesManager; }
    const engine::Ptr<MainHero::PlayerHero>& Hero() const { return _playerHero; }
    const engine::Ptr<Settings::TentaclesData>& TentaclesData() const { return tentaclesData; }
    const engine::Ptr<engine::Transform>& DockingAnchor() const { return dockingAnchor; }
    const TentacleStateSettings& StateSettings() const { return tentacleStateSettings; }
    bool IsEat() const { return is_Eat; }
    void SetIsEat(bool eat) { is_Eat = eat; }
    TentacleSide CurrentSide() const { return _currentSide; }
    bool IsMain() const { return isMain; }
    bool IgnoreDataParametrs() const { return ignoreDataParametrs; }
    float DamageValue() const { return _damageValue; }
    void SetDamageValue(float value) { _damageValue = value; }
    bool HardTarget() const { return _hardTarget; }
    void SetHardTargetFlag(bool hard) { _hardTarget = hard; }
    const std::vector<int>& AngleLimits() const { return _angleLimits; }
    bool IsShowing() const { return _show.IsRunning(); }
    // Changes with every rebuild of the states, so late callbacks can tell theirs are gone.
    std::uint32_t StatesGeneration() const { return _statesGeneration; }

    // Changes states by itself on its events; the game's flow needs it set.
    bool Auto = false;

    template <class V>
    void Fields(V& v) {
        v("_skinType", _skinType);
        v("_meshRenderer", _meshRenderer);
        v("_tail", _tail);
        v("_tip", _tip);
        v("_bulletSpawnPoint", _bulletSpawnPoint);
        v("_aim", _aim);
        v("_target", _target);
        v("_tentacleCore", _tentacleCore);
        v("enemyParent", enemyParent);
        v("ignoreDataParametrs", ignoreDataParametrs);
        v("tentacleStateSettings", tentacleStateSettings);
        v("_currentSide", _currentSide);
        v("isMain", isMain);
        v("Auto", Auto);
        v("_damageValue", _damageValue);
        v("_angleLimits", _angleLimits);
    }

private:
    struct States;

    engine::Routine ShowRamp(float start, float end);

    MainHero::Tentacle::Behaviour::Ibase_behaviour* _currentState = nullptr;
    MainHero::Tentacle::Behaviour::Ibase_behaviour* _previousState = nullptr;
    SkinSlot _skinType = SkinSlot::TentacleTopLeft;
    engine::Ptr<engine::SkinnedMeshRenderer> _meshRenderer;
    engine::Ptr<engine::TailAnimator> _tail;
    engine::Ptr<TentacleTip> _tip;
    engine::Ptr<engine::Transform> _bulletSpawnPoint;
    engine::Ptr<AimTentacle> _aim;
    engine::Ptr<AEatableCharacter> _target;
    engine::Ptr<TentacleCore> _tentacleCore;
    engine::Ptr<engine::Transform> enemyParent;  // not read
    bool ignoreDataParametrs = false;
    engine::Ptr<TentaclesManager> _tentaclesManager;
    engine::Ptr<MainHero::PlayerHero> _playerHero;
    engine::Ptr<Settings::TentaclesData> tentaclesData;
    bool is_Eat = false;
    engine::Ptr<engine::Material> tentacleMaterial;  // this tentacle's own copy
    TentacleStateSettings tentacleStateSettings;
    TentacleSide _currentSide = TentacleSide::Left;
    engine::Ptr<engine::Transform> dockingAnchor;
    bool isMain = false;
    float _damageValue = 1;
    bool _hardTarget = false;
    std::vector<int> _angleLimits;

    engine::RoutineHandle _show{};
    std::unique_ptr<States> _states;
    std::uint32_t _statesGeneration = 0;
    // States replaced by a rebuild live until the next frame: the rebuild may run inside one of them.
    std::vector<std::unique_ptr<States>> _retiredStates;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
