#include "game/level/LevelZone.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Tessik.h"
#include "engine/routine/Routine.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AttackWave.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/WaveIndicator.h"

namespace Gorvane::Level {

void LevelZone::Init(engine::Ptr<LevelManager> manager, int levelIndex) {
    if (_levelManager) return;
    _levelManager = manager;
    _zoneIndex = levelIndex;
    _levelPlayCount = manager ? manager->LevelPlayCount() : 0;
    if (gameObject().activeInHierarchy()) StartCoroutine(InitWaves());
}

void LevelZone::PlayerCatch(engine::Ptr<Unit::MainHero::PlayerHero> playerHero) {
    _currentEnemyHealthRatio = _levelManager ? _levelManager->CurrentEnemyHealthRatio() : 1.0f;
    _playerHero = playerHero;
    const engine::Ptr<AttackWave> wave = CurrentWave();
    if (wave) wave->Activate(playerHero);
    UI::UIEventServices::CallOnPlayerInRoom();
    Tessik::trackChunkStarted("level_zone", _zoneIndex);
    int total = 0;
    for (const engine::Ptr<AttackWave>& each : _waves)
        if (each) total += static_cast<int>(each->Enemies().size());
    const engine::Ptr<UI::WaveIndicator> indicator = WaveIndicator();
    if (!indicator) return;
    indicator->SetStartAllEnemiesCount(total);
    if (!wave || !wave->BossWave()) indicator->Show();
}

void LevelZone::WaveCompleted() {
    ++_wavesCompleteCount;
    if (_wavesCompleteCount < static_cast<int>(_waves.size())) {
        if (_playerHero) _playerHero->StopAttackEnemy();
        if (const engine::Ptr<AttackWave> next = CurrentWave()) next->Activate(_playerHero);
        return;
    }
    if (!_playerHero) return;
    _playerHero->StopAttackEnemy();
    _playerHero->OnZoneCompleted();
}

engine::Routine LevelZone::InitWaves() {
    co_await engine::WaitForSeconds{kWaveInitStep};
    // Index by index: a wave's set-up may not change the list, but a destroyed wave leaves a hole.
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        if (const engine::Ptr<AttackWave> wave = _waves[i]) wave->Init(this, 0);
        co_await engine::WaitForSeconds{kWaveInitStep};
    }
}

engine::Ptr<AttackWave> LevelZone::CurrentWave() const {
    if (_wavesCompleteCount < 0 || _wavesCompleteCount >= static_cast<int>(_waves.size())) return nullptr;
    return _waves[static_cast<std::size_t>(_wavesCompleteCount)];
}

engine::Ptr<UI::WaveIndicator> LevelZone::WaveIndicator() {
    if (!_waveIndicator) _waveIndicator = UI::WaveIndicator::Instance();
    return _waveIndicator;
}

}  // namespace Gorvane::Level
