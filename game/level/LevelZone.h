#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Routine;
}  // namespace engine
namespace Gorvane::UI {
class WaveIndicator;
}  // namespace Gorvane::UI
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Level {

class AttackWave;
class LevelManager;

// A room of the level and its ordered attack waves: the fight starts when the hero arrives, each
// emptied wave starts the next.
class LevelZone : public engine::Behaviour {
public:
    static constexpr float kWaveInitStep = 0.15f;

    // Once: binds the manager and the zone number (from 1), then sets the waves up 0.15 s apart.
    void Init(engine::Ptr<LevelManager> manager, int levelIndex);
    // The fight starts.
    void PlayerCatch(engine::Ptr<Unit::MainHero::PlayerHero> playerHero);
    // The current wave lost its last enemy.
    void WaveCompleted();

    float IndicatorFillingTime() const { return _indicatorFillingTime; }
    float DelayBeforeEnemiesSpawn() const { return _delayBeforeEnemiesSpawn; }
    float IndicatorHiddingTime() const { return _indicatorHiddingTime; }
    const engine::Ptr<Unit::MainHero::PlayerHero>& PlayerHero() const { return _playerHero; }
    float CurrentEnemyHealthRatio() const { return _currentEnemyHealthRatio; }
    const std::vector<engine::Ptr<AttackWave>>& Waves() const { return _waves; }
    int WavesCompleteCount() const { return _wavesCompleteCount; }
    int ZoneIndex() const { return _zoneIndex; }
    int LevelPlayCount() const { return _levelPlayCount; }

    template <class V>
    void Fields(V& v) {
        v("_waves", _waves);
        v("_indicatorFillingTime", _indicatorFillingTime);
        v("_delayBeforeEnemiesSpawn", _delayBeforeEnemiesSpawn);
        v("_indicatorHiddingTime", _indicatorHiddingTime);
    }

private:
    engine::Routine InitWaves();
    engine::Ptr<AttackWave> CurrentWave() const;
    engine::Ptr<UI::WaveIndicator> WaveIndicator();

    std::vector<engine::Ptr<AttackWave>> _waves;
    float _indicatorFillingTime = 0.5f;
    float _delayBeforeEnemiesSpawn = 0.5f;
    float _indicatorHiddingTime = 0.5f;
    int _wavesCompleteCount = 0;
    engine::Ptr<LevelManager> _levelManager;
    engine::Ptr<Unit::MainHero::PlayerHero> _playerHero;
    engine::Ptr<UI::WaveIndicator> _waveIndicator;
    int _levelPlayCount = 0;
    int _zoneIndex = 0;
    float _currentEnemyHealthRatio = 0;
};

}  // namespace Gorvane::Level
