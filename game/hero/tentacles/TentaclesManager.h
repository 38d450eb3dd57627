#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Material;
class Routine;
class Transform;
}  // namespace engine
namespace Gorvane::Settings {
class TentaclesData;
}  // namespace Gorvane::Settings
namespace Gorvane::Upgrade {
class UpgradeData;
}  // namespace Gorvane::Upgrade
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero
namespace Quarn::Events::Components {
class CharacterSkinComponent;
}  // namespace Quarn::Events::Components

namespace Gorvane::Unit::MainHero::Tentacle {

class AEatableCharacter;
class Tentacle;
class TentaclesBullet;
class TentaclesFX;

// Owns the hero's tentacles: how many take part (the stored count, at most six in a level), which
// skin set they wear, what each shot deals; runs the volleys of pooled shots while the hero attacks,
// hands free tentacles to people and runs the queue of people waiting for one and the enemy grab.
class TentaclesManager final : public engine::Behaviour {
public:
    static constexpr const char* kTentaclesIndexKey = "TentaclesIndex";
    static constexpr const char* kTentaclesCountKey = "UPDTentaclesCount";
    static constexpr const char* kDamageUpgradeKey = "DamageUpgradeCount";
    static constexpr int kMaxLevelTentacles = 6;
    static constexpr float kGrabGapMin = 0.05f;
    static constexpr float kGrabGapMax = 0.1f;

    TentaclesManager();
    ~TentaclesManager() override;

    // --- set-up ---
    void Init(engine::Ptr<MainHero::PlayerHero> hero, bool reborn);
    // The lobby preview: count and skin set from storage, or both `index` when the preview ignores
    // the saves; no cap at six and no damage values.
    void FakeInit(engine::Ptr<MainHero::PlayerHero> hero, int index);

    // --- attack ---
    void AttackEnemy(engine::Ptr<engine::Transform> enemy);
    void FakeAttack();
    void StopAttack();
    // Calms every tentacle's motion (death, win).
    void SetIdleState();

    // --- skins and upgrades ---
    void SetNewTentaclesIndex(int index);
    void UpdateTentaclesIndex(int index);
    void OnApllyTentaclesSkin(bool accepted);
    void AddedTentacles();
    void OnDamageUpgrade();
    float GetDamageValues() const;

    // --- people ---
    // The first active tentacle reaching for nobody and not eating; none when all are busy.
    engine::Ptr<Tentacle> GetFreeTentacles() const;
    void UpdateCharacters(const std::vector<engine::Ptr<AEatableCharacter>>& characters);
    void FindTarget();
    void OnEndEatCharacter(engine::Ptr<Tentacle> tentacle) { TestTarget(tentacle); }
    void TestTarget(engine::Ptr<Tentacle> tentacle);

    // --- the enemy grab ---
    void SetEnemy(engine::Ptr<engine::Transform> anchor, engine::Vector3 scale, bool win,
                  std::function<void()> callBack);
    void OnComplete(engine::Ptr<engine::Transform> anchor);
    void EndEatEnemy();

    // --- shots ---
    // The last pooled shot that is not out, or a new one.
    engine::Ptr<TentaclesBullet> GetBullet();
    void ReturnToPool(engine::Ptr<TentaclesBullet> bullet);
    // The shots of the manager this one takes over from (at a revive): they are this one's from now on,
    // the idle ones wait under it at once and the flying ones come back to it.
    void TakeBulletsOf(TentaclesManager& previous);

    void OnResetTentacles();
    void ShowTentacles(bool show);

    void OnEnable() override;
    void OnDisable() override;

    // --- read by the tentacles, the hero and tests ---
    const engine::Ptr<TentaclesFX>& Fx() const { return _tentaclesFX; }
    const engine::Ptr<MainHero::PlayerHero>& Hero() const { return _playerHero; }
    const engine::Ptr<TentaclesBullet>& OriginBullet() const { return _originBullet; }
    bool NoUseSave() const { return _noUseSave; }
    const std::vector<engine::Ptr<Tentacle>>& Tentacles() const { return _tentacles; }
    const std::vector<engine::Ptr<Tentacle>>& ActiveTentacles() const { return _activeTentacles; }
    const std::vector<engine::Ptr<TentaclesBullet>>& BulletsPool() const { return _bulletsPool; }
    const std::vector<engine::Ptr<AEatableCharacter>>& QueuedCharacters() const { return _characters; }
    int CurrentIndexTentacles() const { return _currentIndexTentacles; }
    int ActiveTentaclesCount() const { return _activeTentaclesCount; }
    int DamageUpgradeCount() const { return _damageUpgradeCount; }
    bool IsAttacking() const { return _attack; }
    bool IsShooting() const { return _isShot; }
    // The count the level started with, as the level-start analytics report it (capped).
    int StartTentaclesCount() const { return _startTentaclesCount; }

    template <class V>
    void Fields(V& v) {
        v("_tentacles", _tentacles);
        v("_activeTentacles", _activeTentacles);
        v("_tentacleMaterialOrigin", _tentacleMaterialOrigin);
        v("_tentacleCoreMaterialOrigin", _tentacleCoreMaterialOrigin);
        v("_tentaclesFX", _tentaclesFX);
        v("_leftDockingAnchor", _leftDockingAnchor);
        v("_rightDockingAnchor", _rightDockingAnchor);
        v("_characters", _characters);
        v("_upgradeData", _upgradeData);
        v("_characterSkinComponent", _characterSkinComponent);
        v("_originBullet", _originBullet);
        v("_bulletsPool", _bulletsPool);
        v("_noUseSave", _noUseSave);
        v("_damageUpgradeCount", _damageUpgradeCount);
        v("_tentaclesDamage", _tentaclesDamage);
        v("_coolDown", _coolDown);
        v("_shotDelay", _shotDelay);
    }

private:
    // Activates and sets up the first `count` tentacles, dropping any active before.
    void ActivateTentacles(int count);
    void InitTentacle(Tentacle& tentacle);
    // Equips skin set `index` (clamped to the sets there are) on every active tentacle.
    void SetTentacles(int index);
    void UpgradeDamage();
    void StartShooting();
    engine::Routine ShootingLoop();
    engine::Routine Volley();
    engine::Routine EnemyGrab(engine::Ptr<engine::Transform> anchor, engine::Vector3 scale, bool win,
                              std::function<void()> callBack);
    engine::Ptr<TentaclesBullet> CreateBullet();
    void ForgetGoneCharacters();

    void SubscribeHub(bool on);

    std::vector<engine::Ptr<Tentacle>> _tentacles;
    std::vector<engine::Ptr<Tentacle>> _activeTentacles;
    engine::Ptr<engine::Material> _tentacleMaterialOrigin;
    engine::Ptr<engine::Material> _tentacleCoreMaterialOrigin;
    engine::Ptr<TentaclesFX> _tentaclesFX;
    engine::Ptr<engine::Transform> _leftDockingAnchor;
    engine::Ptr<engine::Transform> _rightDockingAnchor;
    std::vector<engine::Ptr<AEatableCharacter>> _characters;
    engine::Ptr<MainHero::PlayerHero> _playerHero;
    engine::Ptr<Upgrade::UpgradeData> _upgradeData;
    engine::Ptr<Quarn::Events::Components::CharacterSkinComponent> _characterSkinComponent;
    int _currentIndexTentacles = 0;
    int _perviuosIndexTentacles = 0;
    engine::Ptr<TentaclesBullet> _originBullet;
    std::vector<engine::Ptr<TentaclesBullet>> _bulletsPool;
    bool _noUseSave = false;
    bool _attack = false;
    bool _isShot = false;
    int _activeTentaclesCount = 0;
    int _damageUpgradeCount = 0;
    float _tentaclesDamage = 1;
    float _coolDown = 0.5f;
    float _shotDelay = 0.1f;

    engine::Ptr<Settings::TentaclesData> _tentaclesData;
    engine::RoutineHandle _shooting{};
    int _startTentaclesCount = 0;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
