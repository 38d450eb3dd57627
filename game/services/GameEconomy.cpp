/*
 * Keeps the player's balances in memory and mirrors them to PlayerPrefs, except for eggs, which go
 * into the profile. Instance finds or builds the one object, Awake makes it outlive scene changes,
 * and Init loads the stored values. Changes happen in memory first and are then announced on the
 * UI hub, saved, or both, depending on the method, so memory and storage can differ for a while:
 * keys wait for SavePlayerKeys, and coins may wait for SaveDNA. Loot of the running level is held
 * as references that are handed over once, or dropped on a loss or when their scene unloads.
 */
#include "game/services/GameEconomy.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/DebugPanel.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/playerdata/ProfManager.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane {

namespace {

using engine::PlayerPrefs;
using HyperFramework::PlayerData::ProfManager;
using UI::UIEventServices;

// Names of the saved values; changing one makes the next read start again from 0.
constexpr const char* kDnaKey = "DNACount";
constexpr const char* kKeysKey = "PlayerKeys";
constexpr const char* kDoctorsKey = "DoctorsCount";
constexpr const char* kPurchaseKey = "MergePurchaseCount";
constexpr const char* kLastSumKey = "LastSumma";

// Stored values are created with 0 at their first read.
int ReadInt(const char* key) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
    return PlayerPrefs::GetInt(key, 0);
}

float ReadFloat(const char* key) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetFloat(key, 0);
    return PlayerPrefs::GetFloat(key, 0);
}

// Returns a reference, so SaveEggs edits the profile's own list and not a copy.
engine::AnyList& EggsBucket() {
    return ProfManager::Instance().DataGameProgress.SavedData[UserDataSaved::AvailableEggs];
}

// True while the referenced object lives outside the given scene.
bool LivesOutside(engine::ObjectHandle handle, engine::SceneHandle scene) {
    // False as well when the handle no longer resolves to a component, which lets DropGone remove
    // dead references together with those of the unloaded scene.
    const auto component = engine::PtrCast<engine::Component>(engine::Ptr<engine::Object>::FromHandle(handle));
    return component && component->gameObject().scene() != scene;
}

template <class Ref>
void DropGone(std::vector<Ref>& refs, engine::SceneHandle scene) {
    std::erase_if(refs, [scene](const Ref& r) { return !LivesOutside(r.handle(), scene); });
}

}  // namespace

// Tries the cheapest source first: the cached pointer, an economy in a loaded scene, the template,
// and last a bare object with default values.
engine::Ptr<GameEconomy> GameEconomy::Instance() {
    if (_instance) return _instance;
    if (auto found = engine::FindObjectOfType<GameEconomy>(true)) return _instance = found;
    if (engine::Resources::Exists(kTemplatePath)) {
        if (auto prefab = engine::Resources::Load<engine::GameObject>(kTemplatePath)) {
            if (auto go = engine::Instantiate(prefab)) _instance = go->GetComponent<GameEconomy>();
        }
    }
    if (!_instance) {
        engine::Debug::LogWarning(
            "GameEconomy: template '{0}' gives no economy; made one with default values", kTemplatePath);
        auto go = engine::GameObject::Create("Gorvane.GameEconomy");
        auto tokens = go->AddComponent<::Gorvane::GridTokens>();
        tokens->SetTokensType({std::begin(Merge::kGridTypeAll), std::end(Merge::kGridTypeAll)});
        auto economy = go->AddComponent<GameEconomy>();
        // Set by hand, because an object built in code has no saved fields to supply the
        // reference.
        economy->_gridTokens = tokens;
        _instance = economy;
    }
    return _instance;
}

void GameEconomy::Awake() {
    // The comparison with this matters: Instance() may have cached this very object before its
    // Awake ran, and it must not destroy itself.
    if (GameEconomy* first = _instance.get(); first && first != this) {
        // Two economies would split the balances between them: the first one stays the economy.
        engine::Debug::LogWarning("GameEconomy: an economy already lives on '{0}'; '{1}' is destroyed",
                                  first->name(), name());
        // Start and OnDestroy test this flag, so the duplicate neither initialises tokens nor
        // removes subscriptions it never made.
        _duplicate = true;
        engine::Destroy(&gameObject());
        return;
    }
    _instance = engine::Ptr<GameEconomy>(this);
    engine::DontDestroyOnLoad(&gameObject());
    UIEventServices::OnLevelLose += engine::Delegate<void()>(this, &GameEconomy::OnLevelLose);
    engine::SceneManager::sceneUnloaded() +=
        engine::Delegate<void(engine::Scene)>(this, &GameEconomy::OnSceneUnloaded);
}

void GameEconomy::Start() {
    if (_duplicate) return;
    if (_gridTokens) _gridTokens->Init();
}

void GameEconomy::OnDestroy() {
    if (_duplicate) return;
    UIEventServices::OnLevelLose -= engine::Delegate<void()>(this, &GameEconomy::OnLevelLose);
    engine::SceneManager::sceneUnloaded() -=
        engine::Delegate<void(engine::Scene)>(this, &GameEconomy::OnSceneUnloaded);
}

engine::Ptr<::Gorvane::GridTokens> GameEconomy::GridTokens() {
    if (!_gridTokens) {
        engine::Debug::LogWarning("GameEconomy: '{0}' has no grid tokens; added them", name());
        _gridTokens = gameObject().AddComponent<::Gorvane::GridTokens>();
        _gridTokens->SetTokensType({std::begin(Merge::kGridTypeAll), std::end(Merge::kGridTypeAll)});
    }
    // Called on each access, since a caller may ask for the tokens before Start has run.
    _gridTokens->Init();
    return _gridTokens;
}

void GameEconomy::Init(float purchaseScale, float additionalPercent, int startUpgradeCost) {
    // Init may be called again to reload the balances; the flag keeps the debug options from being
    // added twice.
    if (!_init) {
        RegisterDebugOptions();
        _init = true;
    }
    _dnaCount = ReadFloat(kDnaKey);
    UIEventServices::CallOnUpdateBalance(_dnaCount, ResourceType::Dna);
    // Overwrites the count in memory, so keys picked up since the last SavePlayerKeys are lost if
    // Init runs before they are saved.
    _playerKeysCount = ReadInt(kKeysKey);
    _doctorCount = ReadInt(kDoctorsKey);
    _currentPurchaseCount = ReadInt(kPurchaseKey);
    _lastSum = ReadFloat(kLastSumKey);
    GetSaveEggs();
    _purchaseScale = purchaseScale;
    _additionalPercent = additionalPercent;
    _startUpgradeCost = startUpgradeCost;
    _availableEggsCount = static_cast<int>(_availableEggs.size());
}

void GameEconomy::RegisterDebugOptions() {
    // The panel keeps these callbacks, possibly longer than the economy lives, so they hold a Ptr
    // they can test instead of a bare this.
    const engine::Ptr<GameEconomy> self(this);
    auto& panel = engine::DebugPanel::Instance();
    panel.AddOption(engine::DebugOption::Int(
        "Coins Value", "Economy", 1, [self] { return self ? static_cast<int>(self->_tempCoins) : 0; },
        [self](int v) {
            if (self) self->_tempCoins = static_cast<float>(v);
        }));
    panel.AddOption(engine::DebugOption::Action("Add Coins", "Economy", 2, [self] {
        if (self) self->AddCoins(self->_tempCoins, true, true);
    }));
    panel.AddOption(engine::DebugOption::Bool(
        "Auto Attack", "Attack Mode", 1, [self] { return self && self->_autoAttack; },
        [self](bool v) {
            if (self) self->_autoAttack = v;
        }));
}

// --- coins ---------------------------------------------------------------------------------------

void GameEconomy::AddLevelCoins(float count) {
    // Zone coins hold the latest amount, level coins the running total: adding 50 and then 30
    // leaves 30 and 80.
    _zoneCoins = count;
    _levelCoins += count;
    AddCoins(count, true, true);
}

// With save false the new sum exists only in memory, and a GetBalance(Dna) or Init before SaveDNA
// puts the stored value back. With update false the display waits for UpdatePlayerBank.
void GameEconomy::AddCoins(float count, bool update, bool save) {
    _dnaCount += count;
    if (update) UIEventServices::CallOnUpdateBalance(_dnaCount, ResourceType::Dna);
    if (save) SaveDNA();
}

void GameEconomy::AddDNA(int value) {
    // Zero and negative values are ignored, so this cannot be used to take DNA away. The change is
    // saved but not announced.
    if (value <= 0) return;
    _dnaCount += static_cast<float>(value);
    SaveDNA();
}

void GameEconomy::SaveDNA() const {
    PlayerPrefs::SetFloat(kDnaKey, _dnaCount);
}

bool GameEconomy::SpendDNA(float count) {
    // All or nothing: a spend equal to the balance passes and leaves 0, a larger one changes
    // nothing.
    if (count > _dnaCount) {
        engine::Debug::LogWarning("GameEconomy: a spend of {0} DNA exceeds the balance of {1}; refused",
                                  count, _dnaCount);
        return false;
    }
    _dnaCount -= count;
    UIEventServices::CallOnUpdateBalance(_dnaCount, ResourceType::Dna);
    SaveDNA();
    return true;
}

// Takes what there is instead of refusing: with 30 in the bank, a request for 50 returns 30 and
// leaves 0. Callers must use the returned sum, and the display is not told.
float GameEconomy::SpendCoins(int amount) {
    const float wanted = static_cast<float>(amount);
    float spent = wanted;
    if (_dnaCount - wanted >= 0) {
        _dnaCount -= wanted;
    } else {
        spent = _dnaCount;
        _dnaCount = 0;
    }
    SaveDNA();
    return spent;
}

void GameEconomy::UpdatePlayerBank() const {
    UIEventServices::CallOnUpdateBalance(_dnaCount, ResourceType::Dna);
}

// DNA and doctors are reread from storage and replace the values in memory, so unsaved changes to
// them do not survive this call.
float GameEconomy::GetBalance(ResourceType type) {
    switch (type) {
        case ResourceType::Dna:
            _dnaCount = ReadFloat(kDnaKey);
            return _dnaCount;
        case ResourceType::Doctor:
            _doctorCount = ReadInt(kDoctorsKey);
            return static_cast<float>(_doctorCount);
        case ResourceType::Egg:
            GetSaveEggs();
            // The cached count is refreshed here and in Init; AddedEgg and RemoveFirstAvailbaleEgg
            // change just the list.
            _availableEggsCount = static_cast<int>(_availableEggs.size());
            return static_cast<float>(_availableEggsCount);
        case ResourceType::Keys:
            // Keys picked up in the running level are stored only when the win screen is left, so the
            // count in memory is the true one.
            return static_cast<float>(_playerKeysCount);
    }
    return 0;
}

// --- keys ----------------------------------------------------------------------------------------

bool GameEconomy::SpendKey() {
    if (_playerKeysCount <= 0) {
        engine::Debug::LogWarning("GameEconomy: no key to spend; refused");
        return false;
    }
    // Changes memory only; SavePlayerKeys makes it last.
    --_playerKeysCount;
    return true;
}

void GameEconomy::SavePlayerKeys() const {
    PlayerPrefs::SetInt(kKeysKey, _playerKeysCount);
}

// --- doctors -------------------------------------------------------------------------------------

void GameEconomy::AddDoctor(int value) {
    _doctorCount += value;
    UIEventServices::CallOnUpdateBalance(static_cast<float>(_doctorCount), ResourceType::Doctor);
    SaveDoctorsCount();
}

// Pays as much as possible and returns it. With 5 doctors, an amount of 2.7 spends 2 and leaves 3,
// while 7.5 spends all 5.
int GameEconomy::SpendDoctors(float amount) {
    int spent = 0;
    if (static_cast<float>(_doctorCount) - amount >= 0) {
        spent = static_cast<int>(amount);  // truncated toward zero
        _doctorCount -= spent;
    } else {
        spent = _doctorCount;
        _doctorCount = 0;
    }
    UIEventServices::CallOnUpdateBalance(static_cast<float>(_doctorCount), ResourceType::Doctor);
    SaveDoctorsCount();
    return spent;
}

int GameEconomy::Spend(int amount, ResourceType type) {
    // Only doctors can be spent this way; for other types nothing is taken and the result is 0.
    return type == ResourceType::Doctor ? SpendDoctors(static_cast<float>(amount)) : 0;
}

void GameEconomy::SaveDoctorsCount() const {
    PlayerPrefs::SetInt(kDoctorsKey, _doctorCount);
}

// --- eggs ----------------------------------------------------------------------------------------

void GameEconomy::GetSaveEggs() {
    for (const std::any& entry : EggsBucket()) {
        // any_cast needs the exact stored type, so an index held as another integer type is
        // skipped too. SaveEggs casts to int32_t for this reason.
        const auto* index = std::any_cast<std::int32_t>(&entry);
        if (!index) {
            engine::Debug::LogWarning("GameEconomy: an egg entry of the profile is not a number; skipped");
            continue;
        }
        // Merges into the list instead of replacing it, so repeated calls add no index twice and
        // eggs already in memory keep their order.
        if (std::find(_availableEggs.begin(), _availableEggs.end(), *index) == _availableEggs.end())
            _availableEggs.push_back(*index);
    }
}

void GameEconomy::AddedEgg(int eggIndex) {
    _availableEggs.push_back(eggIndex);
    UIEventServices::CallOnUpdateBalance(static_cast<float>(_availableEggs.size()), ResourceType::Egg);
    SaveEggs();
}

void GameEconomy::SaveEggs() const {
    engine::AnyList& bucket = EggsBucket();
    // The bucket is rewritten whole; without the clear, each save would append the full list
    // again.
    bucket.clear();
    for (int egg : _availableEggs)
        bucket.emplace_back(static_cast<std::int32_t>(egg));
    ProfManager::Instance().Save();
}

// Looks at the oldest egg without removing it and returns -1 when there is none. It also announces
// the egg count, despite being const.
int GameEconomy::GetFirstAvailbaleEgg() const {
    UIEventServices::CallOnUpdateBalance(static_cast<float>(_availableEggs.size()), ResourceType::Egg);
    return _availableEggs.empty() ? -1 : _availableEggs.front();
}

void GameEconomy::RemoveFirstAvailbaleEgg() {
    if (_availableEggs.empty()) return;
    // Eggs leave in the order they came. Saved at once, but not announced.
    _availableEggs.erase(_availableEggs.begin());
    SaveEggs();
}

// --- loot ----------------------------------------------------------------------------------------

void GameEconomy::SetBodyItems(const std::vector<BodyItemRef>& items) {
    // Appends, despite the name, so several pickups in one level add up.
    bodyItems.insert(bodyItems.end(), items.begin(), items.end());
}

void GameEconomy::SetGridTokens(const std::vector<GridTokenRef>& tokens) {
    gridTokens.insert(gridTokens.end(), tokens.begin(), tokens.end());
}

std::vector<GameEconomy::BodyItemRef> GameEconomy::GetBodyItems() {
    std::vector<BodyItemRef> taken;
    // The swap empties the member while handing the loot over, so a second call returns an empty
    // list and nothing is rewarded twice.
    taken.swap(bodyItems);
    return taken;
}

std::vector<GameEconomy::GridTokenRef> GameEconomy::GetGridTokens() {
    std::vector<GridTokenRef> taken;
    taken.swap(gridTokens);
    return taken;
}

void GameEconomy::ClearLevelLoot() {
    bodyItems.clear();
    gridTokens.clear();
    // The zone coins are left as they are; only the level total starts over.
    _levelCoins = 0;
}

void GameEconomy::OnLevelLose() {
    // The lost level's pickups and coin tally must not show on the next win's reward panel.
    ClearLevelLoot();
}

void GameEconomy::OnSceneUnloaded(engine::Scene scene) {
    // Pickups of an unloaded scene are destroyed with it.
    DropGone(bodyItems, scene.handle());
    DropGone(gridTokens, scene.handle());
}

// --- prices and rewards --------------------------------------------------------------------------

void GameEconomy::OnPurchase() {
    ++_currentPurchaseCount;
    PlayerPrefs::SetInt(kPurchaseKey, _currentPurchaseCount);
    // With the default step of 100, the third purchase gives 300. A last sum of 250 rises to 300,
    // while one of 400 stays, so purchases never lower the reward base.
    const float price = _costStep * static_cast<float>(_currentPurchaseCount);
    if (price > _lastSum) {
        _lastSum = price;
        PlayerPrefs::SetFloat(kLastSumKey, _lastSum);
    }
}

float GameEconomy::GetReward(int count) {
    // Storage is the starting point, not _lastSum. With 300 stored, a step of 100 and a count of
    // 3, the reward is 300 + 400 + 500 = 1200 and 600 is stored for next time. A count below 1
    // pays 0 and leaves the stored value unchanged.
    float last = ReadFloat(kLastSumKey);
    _lastSum = last;
    float sum = 0;
    if (count >= 1) {
        for (int i = 0; i < count; ++i) {
            sum += last;
            last += _costStep;
        }
        _lastSum = last;
    }
    PlayerPrefs::SetFloat(kLastSumKey, last);
    return sum;
}

// The scaled part is rounded up to a whole number: with the default start cost 5 and scale 1.2, 3
// purchases give 5 + ceil(3.6) = 9, and 0 purchases give 5.
int GameEconomy::GetCost(int purchaseCount) const {
    return _startUpgradeCost +
           static_cast<int>(std::ceil(_purchaseScale * static_cast<float>(purchaseCount)));
}

}  // namespace Gorvane
