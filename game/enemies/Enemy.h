#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/enemies/UniqueReward.h"
#include "game/hero/AUnit.h"

namespace engine {
class Animator;
class Collider;
class Material;
class MeshRenderer;
class Rigidbody;
class Routine;
class SkinnedMeshRenderer;
}  // namespace engine
namespace Gorvane::Level {
class AttackWave;
class EnemyIndicator;
}  // namespace Gorvane::Level

namespace Gorvane::Unit::Characters {

class AEnemyBehav;
class DividingMonster;
struct DividingMonsterData;
class EnemyBody;
class EnemyHealth;
class TargetCircle;
namespace EnemyController {
class BehaviourController;
}  // namespace EnemyController
namespace Spell {
class ASpell;
}  // namespace Spell

// One hostile unit of an attack wave, assembled from its companions: health, body, target ring,
// attack controller and, optionally, a behaviour, an ability and a splitter. The wave initialises,
// scales, spawns and activates it; every hero weapon hurts it through TakeDamage; its death runs once.
class Enemy : public AUnit {
public:
    static constexpr float kFlick = 0.75f;
    static constexpr float kFlickTime = 0.05f;
    static constexpr float kFlickRest = 0.025f;
    static constexpr const char* kFlickProperty = "_Flick";
    static constexpr const char* kShakeProperty = "_ShakeIntensity";

    void Init(engine::Ptr<Level::AttackWave> wave);
    void Init();
    // A split descendant of generation `descendantIndex`: never a splitter itself.
    void DividingInit(engine::Ptr<Level::AttackWave> wave, engine::Ptr<DividingMonster> splitter,
                      const DividingMonsterData& data, int descendantIndex);
    // Live and start health = the configured health × ratio.
    void SetNewHealthValue(float ratio);
    void Spawn();
    void TakeDamage(float damage);
    // The death sequence; it runs once.
    void Neutralize();
    void HideHealthBar(bool hide);
    // The same fade, kept by the enemy's own behaviour so target changes leave the bar alone.
    void HideProgressBar(bool hide);
    void SetIndicator(engine::Ptr<Level::EnemyIndicator> indicator) { _indicator = indicator; }
    void SetReward(int coins) { _coinsValue = coins; }
    void OnPlayerCatch(bool playerCatch) { _playerCatch = playerCatch; }
    engine::Vector3 GetScale() const;

    bool IsBoss() const { return _isBoss; }
    const engine::Ptr<Characters::EnemyBody>& EnemyBody() const { return _ancor; }
    float HealthValue() const { return _healthValue; }
    const engine::Ptr<Characters::EnemyHealth>& EnemyHealth() const { return _health; }
    bool IsNeutralize() const { return _isNeutralize; }
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }
    const engine::Ptr<EnemyController::BehaviourController>& BehaviourController() const {
        return _behaviourController;
    }
    const engine::Ptr<Characters::Spell::ASpell>& Spell() const { return _spell; }
    const engine::Ptr<Characters::TargetCircle>& TargetCircle() const { return _targetCircle; }
    const engine::Ptr<Level::AttackWave>& Wave() const { return _wave; }
    const engine::Ptr<AEnemyBehav>& EnemyBehav() const { return _enemyBehav; }
    int CoinsValue() const { return _coinsValue; }
    bool PlayerCatch() const { return _playerCatch; }
    const engine::Ptr<Level::EnemyIndicator>& Indicator() const { return _indicator; }
    const engine::Ptr<Characters::DividingMonster>& DividingMonster() const { return _dividingMonster; }
    int DescendantIndex() const { return _descendantIndex; }
    bool IsUniqueReward() const { return _isUniqueReward; }
    const std::vector<UniqueReward>& UniqueRewards() const { return _uniqueRewards; }
    const engine::Ptr<engine::Collider>& MainCollider() const { return _mainCollider; }
    bool IsFlashing() const { return _showFeedBack; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_isBoss", _isBoss);
        v("_ancor", _ancor);
        v("_healthValue", _healthValue);
        v("_health", _health);
        v("_animator", _animator);
        v("_behaviourController", _behaviourController);
        v("_spell", _spell);
        v("_targetCircle", _targetCircle);
        v("_skinnedMesh", _skinnedMesh);
        v("_noSkinnedMesh", _noSkinnedMesh);
        v("_meshRenderer", _meshRenderer);
        v("_enemyBehav", _enemyBehav);
        v("_dividingMonster", _dividingMonster);
        v("_mainCollider", _mainCollider);
        v("_isUniqueReward", _isUniqueReward);
        v("_uniqueRewards", _uniqueRewards);
    }

private:
    void CheckTargetCircle(engine::Ptr<Enemy> target);
    void ShowUniqueLook();
    engine::Routine Flash();
    void SetFlash(float flick, bool clearShake);
    const std::vector<engine::Ptr<engine::Material>>& FlashMaterials();
    void HoldBody(bool hold);

    bool _isBoss = false;
    engine::Ptr<Characters::EnemyBody> _ancor;
    float _healthValue = 0;
    engine::Ptr<Characters::EnemyHealth> _health;
    bool _isNeutralize = false;
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<EnemyController::BehaviourController> _behaviourController;
    engine::Ptr<Characters::Spell::ASpell> _spell;
    engine::Ptr<Characters::TargetCircle> _targetCircle;
    engine::Ptr<engine::SkinnedMeshRenderer> _skinnedMesh;
    bool _noSkinnedMesh = false;
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    bool _showFeedBack = false;
    engine::Ptr<Level::AttackWave> _wave;
    engine::Ptr<AEnemyBehav> _enemyBehav;
    int _coinsValue = 0;
    bool _playerCatch = false;
    engine::Ptr<Level::EnemyIndicator> _indicator;
    engine::Ptr<Characters::DividingMonster> _dividingMonster;
    engine::Ptr<Characters::DividingMonster> _dividingManager;
    int _descendantIndex = 0;
    engine::Ptr<engine::Collider> _mainCollider;
    bool _isUniqueReward = false;
    std::vector<UniqueReward> _uniqueRewards;
    bool _tempHide = false;
    // While it waits for its wave its collider is off: its body is held where it was placed, or
    // gravity would carry it through the floor before it ever appears.
    engine::Ptr<engine::Rigidbody> _heldBody;
    bool _heldBodyWasKinematic = false;

    bool _uniqueLookShown = false;
    std::vector<engine::Ptr<engine::Material>> _flashMaterials;
    bool _flashMaterialsTaken = false;
};

}  // namespace Gorvane::Unit::Characters
