#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/enemies/UniqueReward.h"
#include "game/level/BossReward.h"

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
class LevelZoneDoor;
class StartFightTrigger;

// A room of the level: when the hero steps through one of its open doors or into its fight trigger,
// the doors shut and the first wave starts; each emptied wave starts the next; after the last one the
// doors open for good, the zone pays its coin reward and reports the completed room. A boss zone also
// drops its special reward. The fight starts once, whichever trigger the hero meets first.
class LevelZone : public engine::Behaviour {
public:
    using UniqueReward = Unit::Characters::UniqueReward;

    static constexpr float kWaveInitStep = 0.15f;
    static constexpr float kZoneEndDelay = 0.5f;
    static constexpr float kRewardBonus = 0.03f;

    // The coins paid for a reward of `reward`: 3 % more, to the nearest whole number, halves to even.
    static float PaidReward(float reward);

    // Once: binds the manager and the zone number (from 1), then sets the waves up 0.15 s apart.
    void Init(engine::Ptr<LevelManager> manager, int levelIndex);
    // The fight starts; later calls do nothing.
    void PlayerCatch(engine::Ptr<Unit::MainHero::PlayerHero> playerHero);
    // The current wave lost its last enemy.
    void WaveCompleted();
    // The boss fell at `enemy`: its body items go to the lobby and its tokens to the level's winnings.
    // Paid once.
    void ShowSpecialReward(const engine::Vector3& enemy);
    void ActivateCurrentWave();

    float IndicatorFillingTime() const { return _indicatorFillingTime; }
    float DelayBeforeEnemiesSpawn() const { return _delayBeforeEnemiesSpawn; }
    float IndicatorHiddingTime() const { return _indicatorHiddingTime; }
    const engine::Ptr<Unit::MainHero::PlayerHero>& PlayerHero() const { return _playerHero; }
    float CurrentEnemyHealthRatio() const { return _currentEnemyHealthRatio; }
    const std::vector<engine::Ptr<AttackWave>>& Waves() const { return _waves; }
    const std::vector<engine::Ptr<LevelZoneDoor>>& Doors() const { return _doors; }
    const engine::Ptr<StartFightTrigger>& FightTrigger() const { return fightTrigger; }
    int WavesCompleteCount() const { return _wavesCompleteCount; }
    int ZoneIndex() const { return _zoneIndex; }
    int LevelPlayCount() const { return _levelPlayCount; }
    bool FightStarted() const { return _fightStarted; }
    bool Completed() const { return _completed; }

    template <class V>
    void Fields(V& v) {
        v("_firstLaunchRewardItemsCount", _firstLaunchRewardItemsCount);
        v("_reusableRewardItemsCount", _reusableRewardItemsCount);
        v("_specialReward", _specialReward);
        v("_bodyItems", _bodyItems);
        v("_tokens", _tokens);
        v("_reusableBodyItems", _reusableBodyItems);
        v("_reusableTokens", _reusableTokens);
        v("_waves", _waves);
        v("_doors", _doors);
        v("_indicatorFillingTime", _indicatorFillingTime);
        v("_delayBeforeEnemiesSpawn", _delayBeforeEnemiesSpawn);
        v("_indicatorHiddingTime", _indicatorHiddingTime);
        v("fightTrigger", fightTrigger);
    }

private:
    engine::Routine InitWaves();
    engine::Routine Test();
    void PayReward();
    engine::Ptr<AttackWave> CurrentWave() const;
    engine::Ptr<UI::WaveIndicator> WaveIndicator();

    int _firstLaunchRewardItemsCount = 1;
    int _reusableRewardItemsCount = 1;
    bool _specialReward = false;  // read by nothing
    std::vector<BossReward> _bodyItems;
    std::vector<UniqueReward> _tokens;
    std::vector<BossReward> _reusableBodyItems;
    std::vector<UniqueReward> _reusableTokens;
    std::vector<engine::Ptr<AttackWave>> _waves;
    std::vector<engine::Ptr<LevelZoneDoor>> _doors;
    float _indicatorFillingTime = 0.5f;
    float _delayBeforeEnemiesSpawn = 0.5f;
    float _indicatorHiddingTime = 0.5f;
    engine::Ptr<StartFightTrigger> fightTrigger;
    int _wavesCompleteCount = 0;
    engine::Ptr<LevelManager> _levelManager;
    engine::Ptr<Unit::MainHero::PlayerHero> _playerHero;
    engine::Ptr<UI::WaveIndicator> _waveIndicator;
    int _levelPlayCount = 0;
    int _zoneIndex = 0;
    float _currentEnemyHealthRatio = 0;
    bool _fightStarted = false;
    bool _completed = false;
    bool _specialRewardShown = false;
};

}  // namespace Gorvane::Level
