#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/hero/AEnemyWave.h"

namespace engine {
class Routine;
}  // namespace engine
namespace Gorvane::UI {
class BossHealthBar;
class WaveIndicator;
}  // namespace Gorvane::UI
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Level {

class LevelZone;

// One ordered wave of a zone. Its enemies wait hidden in the level until the wave is activated: then
// each spot gets a floor marker, the enemies' health is scaled for the difficulty and, once the
// markers have shown long enough, the enemies appear and the hero is sent at them. The last enemy
// to leave completes the wave; a boss wave also runs the boss bar.
class AttackWave : public Unit::MainHero::AEnemyWave {
public:
    using Enemy = Unit::Characters::Enemy;

    // Hides the enemies and drops the empty slots; `waveCoins` is not read.
    void Init(engine::Ptr<LevelZone> zone, int waveCoins);
    void Activate(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    void OnIndicatorCompleted();
    // An enemy made during the fight (a split or a summon) joins the wave.
    void AddEnemy(engine::Ptr<Enemy> enemy);
    // An enemy of the wave died. Enemies the wave does not hold are ignored.
    void RemoveEnemy(engine::Ptr<Enemy> enemy);
    void OnBossTakeDamage(float damage);
    // The boss bar's total: every enemy's base health and every generation it splits into, unscaled.
    float CalculateHealth() const;

    bool BossWave() const { return _bossWave; }
    // The wave's living enemies, in the order they joined.
    const std::vector<engine::Ptr<Enemy>>& Enemies() const { return _enemies; }
    const engine::Ptr<LevelZone>& Zone() const { return _levelZone; }
    const engine::Ptr<Unit::MainHero::PlayerHero>& PlayerHero() const { return _playerHero; }
    int EnemiesCount() const { return _enemiesCount; }
    float BossHealth() const { return _bossHealth; }

    std::size_t EnemyCount() const override { return _enemies.size(); }
    engine::Ptr<Unit::AUnit> UnitAt(std::size_t index) const override;
    engine::Ptr<Enemy> EnemyAt(std::size_t index) const override;

    template <class V>
    void Fields(V& v) {
        v("_enemies", _enemies);
    }

private:
    engine::Routine WaitForIndicators(float seconds);
    engine::Ptr<UI::WaveIndicator> WaveIndicator();

    bool _bossWave = false;
    std::vector<engine::Ptr<Enemy>> _enemies;
    engine::Ptr<LevelZone> _levelZone;
    engine::Ptr<Unit::MainHero::PlayerHero> _playerHero;
    float _indicatorFillingTime = 0;
    float _delayBeforeEnemiesSpawn = 0;
    float _indicatorHiddingTime = 0;
    engine::Ptr<UI::WaveIndicator> _waveIndicator;
    float _bossHealth = 0;
    engine::Ptr<UI::BossHealthBar> _bossHealthBar;
    int _enemiesCount = 0;
};

}  // namespace Gorvane::Level
