#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/enemies/behaviours/ContactDamageWindow.h"

namespace engine {
class Animator;
class Routine;
}  // namespace engine
namespace Gorvane::Level {
class AttackWave;
}  // namespace Gorvane::Level
namespace Gorvane::Tools {
class DisableRenderOnStart;
}  // namespace Gorvane::Tools

namespace Gorvane::Unit::Characters {

class RangedAttackTrigger;

// Stands and throws bursts of minions into its wave: each jumps from the spawner to the next of its
// spawn points in turn and joins the fight where it lands. Its body hurts the hero on contact.
class SpawnerCombat : public AEnemyBehav {
public:
    static constexpr float kBurstLead = 0.1f;
    // Bursts of minions built asleep when the spawner is set up, so a fight wakes them instead of
    // building each one as it is thrown; past these the minions are built when thrown.
    static constexpr int kStockedBursts = 3;

    SpawnerCombat() : _contact(*this, ContactDamageWindow::DeadHero::SkipAttempt) {}

    void Init(engine::Ptr<Enemy> enemy) override;
    void StartBehav(engine::Ptr<MainHero::PlayerHero> hero) override;
    void StartFollow() override;
    void StopFollow() override;
    void OnDeath() override;

    const std::vector<engine::Ptr<Tools::DisableRenderOnStart>>& ActiveSpawnPoints() const {
        return _activeSpawnPoints;
    }
    int CurrentSpawnPointIndex() const { return _currentSpwanPointIndex; }
    bool IsSpawning() const { return _loop.IsRunning(); }

    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The built minions not thrown yet, asleep outside every scene.
    const std::vector<engine::Ptr<Enemy>>& Stock() const { return _stock; }

    template <class V>
    void Fields(V& v) {
        v("_originDescendantEnemy", _originDescendantEnemy);
        v("_useCustomScaleForDescendant", _useCustomScaleForDescendant);
        v("_customScale", _customScale);
        v("_spawnPoints", _spawnPoints);
        v("_attackTrigger", _attackTrigger);
        v("_spawnDescendantCount", _spawnDescendantCount);
        v("_startDelay", _startDelay);
        v("_spawnDelay", _spawnDelay);
        v("_cooldown", _cooldown);
        v("_damage", _damage);
        v("_ignorePlayerDuration", _ignorePlayerDuration);
        v("_jumpPower", _jumpPower);
        v("_jumpDuration", _jumpDuration);
    }

private:
    engine::Routine SpawnLoop();
    void CreateDescendant();
    void FillStock();
    // A stocked minion woken at the spawner, or a new one when the stock is out.
    engine::Ptr<Enemy> TakeMinion();
    // The minion landed: unless it died on the way it comes out and fights.
    static void Land(const engine::Ptr<Enemy>& minion, const engine::Ptr<MainHero::PlayerHero>& hero);

    engine::Ptr<Enemy> _originDescendantEnemy;
    bool _useCustomScaleForDescendant = false;
    engine::Vector3 _customScale{1, 1, 1};
    std::vector<engine::Ptr<Tools::DisableRenderOnStart>> _spawnPoints;
    std::vector<engine::Ptr<Tools::DisableRenderOnStart>> _activeSpawnPoints;
    engine::Ptr<RangedAttackTrigger> _attackTrigger;
    int _spawnDescendantCount = 1;
    float _startDelay = 0;
    float _spawnDelay = 0;
    float _cooldown = 1;
    float _damage = 0;
    float _ignorePlayerDuration = 1;
    float _jumpPower = 1;
    float _jumpDuration = 0.5f;

    int _currentSpwanPointIndex = 0;
    engine::Ptr<MainHero::PlayerHero> _hero;
    engine::Ptr<Level::AttackWave> _wave;
    engine::Ptr<engine::Animator> _enemyAnimator;
    ContactDamageWindow _contact;
    bool _dead = false;
    engine::RoutineHandle _loop{};
    std::vector<engine::Ptr<Enemy>> _stock;
    bool _stocked = false;
};

}  // namespace Gorvane::Unit::Characters
