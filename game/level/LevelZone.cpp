/*
 * Runs one room's fight from the hero's arrival to the payout. Init links doors and trigger back
 * to the zone and sets up the waves; PlayerCatch then shuts the doors and activates the first
 * wave, and each WaveCompleted call moves on to the next or finishes the room. The completed wave
 * count doubles as the index of the current wave, so progress and wave choice cannot drift apart.
 * Separate flags keep the fight, the completion and the special reward from happening twice.
 */
#include "game/level/LevelZone.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Tessik.h"
#include "engine/routine/Routine.h"
#include "framework/playerdata/ProfManager.h"
#include "framework/playerdata/UserDataSaved.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AttackWave.h"
#include "game/level/CoinsPool.h"
#include "game/level/DoorChecker.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZoneDoor.h"
#include "game/level/StartFightTrigger.h"
#include "game/lobby/MergeSaves.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/WaveIndicator.h"

namespace Gorvane::Level {

float LevelZone::PaidReward(float reward) {
    // Single precision on purpose, as the reward table is worked out in it.
    const float bonus = reward * kRewardBonus;
    const float total = reward + bonus;
    return std::nearbyint(total);
}

void LevelZone::Init(engine::Ptr<LevelManager> manager, int levelIndex) {
    if (_levelManager) return;
    _levelManager = manager;
    _zoneIndex = levelIndex;
    for (const engine::Ptr<LevelZoneDoor>& door : _doors)
        if (door) door->Init(this);
    // The fight trigger is optional.
    if (fightTrigger) fightTrigger->Init(this);
    // Copied once, so the choice between first-launch and replay rewards stays fixed for this
    // zone.
    _levelPlayCount = manager ? manager->LevelPlayCount() : 0;
    if (gameObject().activeInHierarchy())
        StartCoroutine(InitWaves());
    else
        engine::Debug::LogWarning("LevelZone '{}': inactive, its waves are not set up", name());
}

// The wait comes first and a hole still uses up its step, so three waves are due at about 0.15,
// 0.30 and 0.45 seconds after the start.
engine::Routine LevelZone::InitWaves() {
    co_await engine::WaitForSeconds{kWaveInitStep};
    // By index: a wave's set-up may not change the list, but a destroyed wave leaves a hole.
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        if (const engine::Ptr<AttackWave> wave = _waves[i]) wave->Init(this, 0);
        co_await engine::WaitForSeconds{kWaveInitStep};
    }
}

void LevelZone::PlayerCatch(engine::Ptr<Unit::MainHero::PlayerHero> playerHero) {
    // A door and the fight trigger may both see the hero arrive.
    if (_fightStarted || !playerHero) return;
    // Set before the doors and the wave are touched, so a second trigger cannot start the fight
    // again. A null hero has already returned above and does not use up the single start.
    _fightStarted = true;
    // A snapshot: a difficulty chosen later does not alter the ratio of a zone already fighting.
    _currentEnemyHealthRatio = _levelManager ? _levelManager->CurrentEnemyHealthRatio() : 1.0f;
    _playerHero = playerHero;
    for (const engine::Ptr<LevelZoneDoor>& door : _doors)
        if (door) door->CloseDoor();
    const engine::Ptr<AttackWave> wave = CurrentWave();
    if (wave)
        wave->Activate(playerHero);
    else
        engine::Debug::LogWarning("LevelZone '{}': no wave to fight", name());
    UI::UIEventServices::CallOnPlayerInRoom();
    Tessik::trackChunkStarted("level_zone", _zoneIndex);
    // Counts the enemies of all waves, not just the first, because the indicator receives one
    // total for the whole room.
    int total = 0;
    for (const engine::Ptr<AttackWave>& each : _waves)
        if (each) total += static_cast<int>(each->Enemies().size());
    const engine::Ptr<UI::WaveIndicator> indicator = WaveIndicator();
    if (!indicator) return;
    indicator->SetStartAllEnemiesCount(total);
    // When the first wave is a boss wave the indicator still gets its total but is not shown here.
    if (!wave || !wave->BossWave()) indicator->Show();
}

void LevelZone::WaveCompleted() {
    if (_completed) {
        engine::Debug::LogWarning("LevelZone '{}': a wave ended after the zone was completed; ignored",
                                  name());
        return;
    }
    // This also moves CurrentWave to the next slot. With waves A, empty, C, the end of A makes the
    // count 1, the empty slot calls this method again, the count becomes 2 and C is activated.
    ++_wavesCompleteCount;
    if (_wavesCompleteCount < static_cast<int>(_waves.size())) {
        if (_playerHero) _playerHero->StopAttackEnemy();
        if (const engine::Ptr<AttackWave> next = CurrentWave())
            next->Activate(_playerHero);
        else
            WaveCompleted();  // a hole in the list must not keep the room shut
        return;
    }
    // Set ahead of the door, hero and reward calls, so a wave report arriving during them is
    // ignored and the reward is paid once.
    _completed = true;
    for (const engine::Ptr<LevelZoneDoor>& door : _doors)
        if (door) door->ZoneCompleted();
    if (_playerHero) {
        _playerHero->StopAttackEnemy();
        _playerHero->OnZoneCompleted();
    }
    // Paid outside the coroutine, so the coins do not depend on the object being active.
    PayReward();
    if (gameObject().activeInHierarchy()) StartCoroutine(Test());
}

void LevelZone::PayReward() {
    const engine::Ptr<GameEconomy> economy = GameEconomy::Instance();
    if (!economy) {
        engine::Debug::LogError("LevelZone '{}': no economy; the zone reward is lost", name());
        return;
    }
    const int steps = _levelPlayCount != 0 ? _reusableRewardItemsCount : _firstLaunchRewardItemsCount;
    const float paid = PaidReward(economy->GetReward(steps));
    economy->AddLevelCoins(paid);
    engine::Debug::Log("LevelZone '{}': room {} cleared, {} coins paid", name(), _zoneIndex, paid);
}

// Reports each door the hero has not passed, counting a door without a checker as not passed, then
// waits half a second before calling the coin pool and hiding the indicator.
engine::Routine LevelZone::Test() {
    // A copy: a listener of the room report may change the list.
    const std::vector<engine::Ptr<LevelZoneDoor>> doors = _doors;
    for (const engine::Ptr<LevelZoneDoor>& door : doors) {
        if (!door) continue;
        const engine::Ptr<DoorChecker>& checker = door->DoorChecker();
        if (checker && checker->PlayerCatch()) continue;
        if (_levelManager) _levelManager->OnRoomCompleted(engine::Ptr<engine::Transform>(&door->transform()));
    }
    Tessik::trackChunkCompleted();
    co_await engine::WaitForSeconds{kZoneEndDelay};
    if (_playerHero) CoinsPool::Instance()->OnCompleted(_playerHero);
    if (const engine::Ptr<UI::WaveIndicator> indicator = WaveIndicator()) indicator->Hide();
}

void LevelZone::ShowSpecialReward(const engine::Vector3& enemy) {
    if (_specialRewardShown) {
        engine::Debug::LogWarning("LevelZone '{}': the special reward was already given; not again", name());
        return;
    }
    // Marked before anything is dropped or saved, so a repeated call cannot pay twice.
    _specialRewardShown = true;
    const bool replay = _levelPlayCount != 0;
    const std::vector<BossReward>& items = replay ? _reusableBodyItems : _bodyItems;
    const std::vector<UniqueReward>& tokens = replay ? _reusableTokens : _tokens;

    auto& profile = HyperFramework::PlayerData::ProfManager::Instance();
    const engine::Ptr<CoinsPool> pool = CoinsPool::Instance();
    for (const BossReward& entry : items) {
        // Each enemy type gives its own drop and its own saved part: an entry with two types adds
        // two records, both with the entry's grid type.
        for (const EnemyType family : entry.EnemyTypes) {
            pool->CreateItems(family, enemy);
            profile.DataGameProgress.SavedData[UserDataSaved::NewMergeParts].emplace_back(
                Merge::GridItems{{entry.GridType, {{family, 0}}}});
        }
    }
    // Saved once after the loops and before the token check, so the body items are stored even
    // when the zone has no tokens.
    profile.Save();
    if (tokens.empty()) return;
    pool->CreateTokens(tokens, enemy);
    if (const engine::Ptr<GameEconomy> economy = GameEconomy::Instance())
        if (const auto grid = economy->GridTokens()) grid->AddTempTokens(tokens);
}

// Does nothing before the hero is caught or after the last wave, when either the hero or the
// current wave is null.
void LevelZone::ActivateCurrentWave() {
    const engine::Ptr<AttackWave> wave = CurrentWave();
    if (!wave || !_playerHero) return;
    wave->Activate(_playerHero);
    _playerHero->ToStartAttack(wave);
}

// Null means either that all waves are done or that the current slot is empty; callers must handle
// both.
engine::Ptr<AttackWave> LevelZone::CurrentWave() const {
    if (_wavesCompleteCount < 0 || _wavesCompleteCount >= static_cast<int>(_waves.size())) return nullptr;
    return _waves[static_cast<std::size_t>(_wavesCompleteCount)];
}

// Looked up on first use and kept; while none exists, each call tries again.
engine::Ptr<UI::WaveIndicator> LevelZone::WaveIndicator() {
    if (!_waveIndicator) _waveIndicator = UI::WaveIndicator::Instance();
    return _waveIndicator;
}

}  // namespace Gorvane::Level
