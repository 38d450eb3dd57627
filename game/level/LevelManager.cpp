/*
 * Runs a level from the hero's arrival to its end. Init binds the hero, exit and difficulty
 * manager and starts the zones one after another; then, if a difficulty choice is pending, the
 * later sections are lowered. Completed rooms lead to new choices, and each choice raises the next
 * two sections. Wins and losses arrive by separate paths but share one ended flag, so a single
 * result is sent to listeners.
 */
#include "game/level/LevelManager.h"

#include <any>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/Tessik.h"
#include "engine/routine/Routine.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/hero/PlayerHero.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/ExitCondition.h"
#include "game/level/HoistPart.h"
#include "game/level/LevelZone.h"
#include "game/level/audio/AudioManager.h"
#include "game/level/environment/MaterialSwitcher.h"
#include "game/level/environment/SkySphereDebug.h"
#include "game/level/settings/LevelMarkers.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::Level {

// The key depends on the object's name, so renaming the level object starts a new record.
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
    UnpinDebbuger();
    if (const auto economy = engine::FindObjectOfType<GameEconomy>(true)) economy->SaveDNA();
    StopListeningToHero();
}

void LevelManager::Init(engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    // Only the first hero is accepted, which keeps the listener, the active zones and the start-up
    // coroutine from being set up twice.
    if (_playerHero || !hero) return;
    _playerHero = hero;
    _playerHero->AddEventListener(HeroListener());
    const std::string key = PlayCountKey();
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    _levelPlayCount = engine::PlayerPrefs::GetInt(key);

    // Zones switched off at this point are left out for good: the list is not rebuilt later.
    for (const engine::Ptr<LevelZone>& zone : _zones)
        if (zone && zone->gameObject().activeSelf()) _activeZones.push_back(zone);
    if (_exit)
        _exit->Init(this);
    else
        engine::Debug::LogWarning("LevelManager '{}': no exit lift; the level can not be won", name());
    _difficultyManager = DifficultySelectionManager::Instance();
    if (_difficultyManager) _difficultyManager->SetLevelManager(this);
    if (gameObject().activeInHierarchy()) StartCoroutine(StartZones());
    if (const auto audio = AudioManager::Instance()) audio->PlayMusic(true);
}

engine::Routine LevelManager::StartZones() {
    co_await engine::WaitForSeconds{kZoneStep};
    // The component may have been disabled during the wait, so the zones hold until it is enabled
    // again.
    while (!isActiveAndEnabled())
        co_await engine::NextFrame{};
    // By index: a zone's start-up may not change the list, but a destroyed zone leaves a hole.
    for (std::size_t i = 0; i < _activeZones.size(); ++i) {
        // Numbers start at 1 and follow the list position, so a destroyed second zone still leaves
        // the third as number 3.
        if (const engine::Ptr<LevelZone> zone = _activeZones[i]) zone->Init(this, static_cast<int>(i) + 1);
        co_await engine::WaitForSeconds{kZoneStep};
    }
    // Without a pending choice the sections stay where they are, and the hoist index keeps its
    // value.
    if (!_difficultyManager || !_difficultyManager->Activate()) co_return;
    // Part 0 is where the hero begins and is never lowered; raising starts from part 1.
    _currentHoistPartIndex = 1;
    for (std::size_t i = 1; i < _hoistParts.size(); ++i) {
        if (_hoistParts[i]) _hoistParts[i]->Hide();
    }
}

void LevelManager::SetDifficulty(float healthRatio) {
    // Stored before the sections rise, so whatever reads the ratio from then on sees the new
    // choice.
    _currentEnemyHealthRatio = healthRatio;
    OnDifficultSelect();
}

void LevelManager::OnDifficultSelect() {
    if (gameObject().activeInHierarchy()) StartCoroutine(ShowPart());
}

// Raises two parts per choice and carries the index over to the next one. With 5 parts and index
// 1, 5 >= 3 raises parts 1 and 2 and leaves index 3; the next choice has 5 >= 5 and raises 3 and
// 4; a further one has 5 < 7 and stops.
engine::Routine LevelManager::ShowPart() {
    // Both of the next two parts must exist, else nothing rises.
    if (static_cast<int>(_hoistParts.size()) < _currentHoistPartIndex + 2) co_return;
    for (int step = 0; step < 2; ++step) {
        if (const engine::Ptr<HoistPart> part = _hoistParts[static_cast<std::size_t>(_currentHoistPartIndex)])
            part->Show();
        // An empty slot still counts, so the pairs stay aligned with the list.
        ++_currentHoistPartIndex;
        co_await engine::WaitForSeconds{kRaiseStep};
    }
}

void LevelManager::SetEnvPresets(engine::Ptr<EnviromentMaterialsData> presets) {
    _presets = presets;
    // The panel is shared and can hold these callbacks longer than the level lives, so each checks
    // the pointer before using it.
    const engine::Ptr<LevelManager> self(this);
    auto& panel = engine::DebugPanel::Instance();
    options.push_back(panel.AddOption(engine::DebugOption::Int(
        "Current Eviroment Index", kDebugCategory, 5, [self] { return self ? self->_tempIndex : 0; },
        [self](int value) {
            if (self) self->_tempIndex = value;
        })));
    options.push_back(
        panel.AddOption(engine::DebugOption::Action("Switch Eviroment", kDebugCategory, 6, [self] {
            if (self) self->SwitchEnvironment();
        })));
}

void LevelManager::SwitchEnvironment() {
    if (!_presets || _presets->Datas().empty()) {
        engine::Debug::LogWarning("LevelManager '{}': no environment presets to switch to", name());
        return;
    }
    const auto& list = _presets->Datas();
    // An index typed outside the list falls back to the first preset: with 3 presets, both -1 and
    // 3 pick entry 0.
    const bool inList = _tempIndex >= 0 && _tempIndex < static_cast<int>(list.size());
    const EnviromentMaterialsData::Data& preset = list[inList ? static_cast<std::size_t>(_tempIndex) : 0];
    SetEnvMaterials(preset);
    if (const auto sky = SkySphereDebug::Instance()) sky->SetMaterial(preset.Sky);
}

// Gives walls and floors their own material from the preset; switchers of other types keep what
// they have.
void LevelManager::SetEnvMaterials(const EnviromentMaterialsData::Data& preset) {
    for (const engine::Ptr<MaterialSwitcher>& switcher : _materialSwitchers) {
        if (!switcher) continue;
        switch (switcher->Type()) {
            case EnvObjectType::Wall:
                switcher->SetMaterial(preset.WallMateials);
                break;
            case EnvObjectType::Floor:
                switcher->SetMaterial(preset.FloorMateials);
                break;
            default:
                break;
        }
    }
}

void LevelManager::UnpinDebbuger() {
    auto& panel = engine::DebugPanel::Instance();
    for (const int id : options)
        panel.RemoveOption(id);
    // Emptied, so a later unpin can not take another level's entries off.
    options.clear();
}

void LevelManager::OnRoomCompleted(engine::Ptr<engine::Transform> point) {
    ++_zonesCompleted;
    UI::UIEventServices::CallOnAvailableRoom(point);
    // The last room asks for no new choice: with 3 zones, the first and second completions reach
    // the difficulty manager and the third does not.
    if (_zonesCompleted < static_cast<int>(_zones.size())) {
        if (const auto difficulty = DifficultySelectionManager::Instance()) difficulty->OnChunckCompleted();
    }
}

// Claims the end of the level for the first caller. A win, a skipped revive and the hero's own
// finish event all pass through here, and a false result means the caller must change nothing.
bool LevelManager::BeginEnd(const char* end) {
    if (_ended) {
        engine::Debug::Log("LevelManager '{}': the level has already ended; a later {} is ignored", name(),
                           end);
        return false;
    }
    _ended = true;
    return true;
}

void LevelManager::OnLevelEnd() {
    if (!BeginEnd("win")) return;
    engine::Debug::Log("LevelManager '{}': the level is won", name());
    // The stored condition is 0 after a win and 1 after a skipped revive.
    _levelCondition = 0;
    engine::PlayerPrefs::SetInt(kLevelConditionKey, _levelCondition);
    SendLevelEnd(true);
    UI::UIEventServices::CallOnLevelWin(_playerHero);
    // This is a mark rather than a tally: Init creates it as 0, and every win writes 1 again.
    engine::PlayerPrefs::SetInt(PlayCountKey(), 1);
}

void LevelManager::OnSkipReborn() {
    if (!BeginEnd("loss")) return;
    engine::Debug::Log("LevelManager '{}': the level is lost", name());
    SendLevelEnd(false);
    UI::UIEventServices::CallOnLevelLose();
    _levelCondition = 1;
    engine::PlayerPrefs::SetInt(kLevelConditionKey, _levelCondition);
    StopListeningToHero();
    Tessik::trackChunkFailed();
    // A lost level gives up the temporary token reward gathered in it.
    if (const auto economy = GameEconomy::Instance())
        if (const auto tokens = economy->GridTokens()) tokens->ClearTempReward();
}

void LevelManager::RebornPlayer() {
    if (!_playerHero) {
        engine::Debug::LogWarning("LevelManager '{}': a revive without a hero is ignored", name());
        return;
    }
    // After the end has been sent, bringing the hero back would contradict the result the
    // listeners already have.
    if (_ended) {
        engine::Debug::Log("LevelManager '{}': the level has already ended; a revive is ignored", name());
        return;
    }
    // Switched on first, so that Reset works on an active hero.
    _playerHero->gameObject().SetActive(true);
    _playerHero->Reset();
}

void LevelManager::OnEvent_playerHero(engine::Ptr<EComponent> /*sender*/,
                                      const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::Process_End_Finish)) return;
    const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
    // Null when the event carries no flag; that is treated as neither a win nor a loss.
    const bool* won = pack ? pack->Get<bool>(0) : nullptr;
    StopListeningToHero();
    // Only an explicit false ends the level here. A win is left to OnLevelEnd, which also stores
    // the condition and notifies the UI.
    if (won && !*won && BeginEnd("loss")) SendLevelEnd(false);
}

Tolvic::Observer::ChangedEventHandler LevelManager::HeroListener() {
    return {this, &LevelManager::OnEvent_playerHero};
}

void LevelManager::StopListeningToHero() {
    // Called from several endings and from OnDisable, so it has to cope with a hero that was never
    // set or is already gone.
    if (_playerHero) _playerHero->RemoveEventListener(HeroListener());
}

void LevelManager::SendLevelEnd(bool won) {
    // The flag travels as the pack's first item and must stay a bool, the type this class itself
    // asks for when it reads the same kind of event from the hero.
    DispatchEvent(Tolvic::Observer::ERespond(DispatchedType::Process_End_Finish,
                                             Tolvic::Observer::Pack{std::any(won)}));
}

}  // namespace Gorvane::Level
