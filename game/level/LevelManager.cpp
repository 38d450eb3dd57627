#include "game/level/LevelManager.h"

#include <any>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/platform/Tessik.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/hero/PlayerHero.h"
#include "game/level/settings/LevelMarkers.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::Level {

namespace {
constexpr const char* kLevelCondition = "LevelCondition";
}  // namespace

std::string LevelManager::PlayCountKey() const {
    return "PlayCount" + gameObject().name();
}

void LevelManager::Awake() {
    _instance = this;
}

void LevelManager::OnEnable() {
    if (_spawnPoint) {
        _lastCheckPoint = _spawnPoint->transform().position();
    } else {
        engine::Debug::LogWarning("LevelManager '{}': no spawn point, the hero starts at the level's origin",
                                  name());
        _lastCheckPoint = transform().position();
    }
}

void LevelManager::OnDisable() {
    if (const auto economy = engine::FindObjectOfType<GameEconomy>(true)) economy->SaveDNA();
    StopListeningToHero();
}

void LevelManager::Init(engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    if (_playerHero || !hero) return;
    _playerHero = hero;
    _playerHero->AddEventListener(HeroListener());
    const std::string key = PlayCountKey();
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    _levelPlayCount = engine::PlayerPrefs::GetInt(key);
}

void LevelManager::OnLevelEnd() {
    _levelCondition = 0;
    engine::PlayerPrefs::SetInt(kLevelCondition, _levelCondition);
    SendLevelEnd(true);
    UI::UIEventServices::CallOnLevelWin(_playerHero);
    engine::PlayerPrefs::SetInt(PlayCountKey(), 1);
}

void LevelManager::OnSkipReborn() {
    SendLevelEnd(false);
    UI::UIEventServices::CallOnLevelLose();
    _levelCondition = 1;
    engine::PlayerPrefs::SetInt(kLevelCondition, _levelCondition);
    StopListeningToHero();
    Tessik::trackChunkFailed();
    if (const auto tokens = GameEconomy::Instance()->GridTokens()) tokens->ClearTempReward();
}

void LevelManager::RebornPlayer() {
    if (!_playerHero) {
        engine::Debug::LogWarning("LevelManager '{}': a revive without a hero is ignored", name());
        return;
    }
    _playerHero->gameObject().SetActive(true);
    _playerHero->Reset();
}

void LevelManager::OnEvent_playerHero(engine::Ptr<EComponent> /*sender*/,
                                      const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::Process_End_Finish)) return;
    const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
    const bool* won = pack ? pack->Get<bool>(0) : nullptr;
    if (won && !*won) SendLevelEnd(false);
    StopListeningToHero();
}

Tolvic::Observer::ChangedEventHandler LevelManager::HeroListener() {
    return {this, &LevelManager::OnEvent_playerHero};
}

void LevelManager::StopListeningToHero() {
    if (_playerHero) _playerHero->RemoveEventListener(HeroListener());
}

void LevelManager::SendLevelEnd(bool won) {
    DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish,
                                             Tolvic::Observer::Pack{std::any(won)}));
}

}  // namespace Gorvane::Level
