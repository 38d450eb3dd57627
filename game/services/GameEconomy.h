#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "framework/ResourcePaths.h"
#include "game/services/GridTokens.h"
#include "game/services/ResourceType.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Scene;
}  // namespace engine

namespace Gorvane {

// The game's money: coins (shown as DNA), keys, doctors, eggs, the merge purchase count with its
// prices, the zone reward progression, the coins of the running level and the loot picked up in it.
// One economy lives for the whole run (a later one destroys itself); every shown balance change is
// announced on the UI hub.
class GameEconomy : public engine::Behaviour {
public:
    using BodyItemRef = engine::Ptr<Merge::BodyItem>;
    using GridTokenRef = engine::Ptr<Merge::GridToken>;

    // Where the economy comes from when no loaded scene holds one yet.
    static constexpr const char* kTemplatePath = HyperFramework::ResourcePaths::kGameEconomy;

    // The one economy; made from its template on first use when no scene holds one.
    static engine::Ptr<GameEconomy> Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Reloads every stored balance and keeps the price parameters; the debug options come once.
    void Init(float purchaseScale, float additionalPercent, int startUpgradeCost);

    // --- coins ---
    bool CheckDNABalance(float cost) const { return cost <= _dnaCount; }
    void AddLevelCoins(float count);
    void AddCoins(float count, bool update, bool save);
    void AddDNA(int value);
    void SaveDNA() const;
    // Refuses (with a warning) a spend the balance can not cover: callers test the balance first.
    bool SpendDNA(float count);
    float SpendCoins(int amount);
    void UpdatePlayerBank() const;
    float GetLevelCoins() const { return _levelCoins; }
    float GetZoneCoins() const { return _zoneCoins; }
    void ClearLevelCoins() { _levelCoins = 0; }
    float GetBalance(ResourceType type);

    // --- keys ---
    void AddKey() { ++_playerKeysCount; }
    // Refuses (with a warning) to go below zero keys.
    bool SpendKey();
    void SavePlayerKeys() const;
    int GetKeys() const { return _playerKeysCount; }

    // --- doctors ---
    void AddDoctor(int value);
    int SpendDoctors(float amount);
    int Spend(int amount, ResourceType type);
    void SaveDoctorsCount() const;

    // --- eggs (profile bucket AvailableEggs) ---
    void GetSaveEggs();
    void AddedEgg(int eggIndex);
    void SaveEggs() const;
    int GetFirstAvailbaleEgg() const;
    void RemoveFirstAvailbaleEgg();

    // --- loot of the running level, taken by the win reward panel ---
    void SetBodyItems(const std::vector<BodyItemRef>& items);
    void SetGridTokens(const std::vector<GridTokenRef>& tokens);
    std::vector<BodyItemRef> GetBodyItems();
    std::vector<GridTokenRef> GetGridTokens();
    // Forgets the loot and the coin tally of a level that ended without a win.
    void ClearLevelLoot();

    // --- prices and rewards ---
    float GetCurrentCost() const { return _costStep * static_cast<float>(_currentPurchaseCount); }
    void OnPurchase();
    float GetReward(int count);
    int GetCost(int purchaseCount) const;

    // The token balances; initialised on first use when the economy has not started yet.
    engine::Ptr<::Gorvane::GridTokens> GridTokens();

    bool AutoAttack() const { return _autoAttack; }
    int PurchaseCount() const { return _currentPurchaseCount; }
    float LastSum() const { return _lastSum; }
    float PurchaseScale() const { return _purchaseScale; }
    float AdditionalPercent() const { return _additionalPercent; }
    int StartUpgradeCost() const { return _startUpgradeCost; }
    int AvailableEggsCount() const { return _availableEggsCount; }
    const std::vector<int>& AvailableEggs() const { return _availableEggs; }

    float Delay = 0;                // seconds before the win screen offers its continue
    int ManualCollectCoins = 0;     // coins must be touched when non-zero
    float HealthValueRecovery = 0;  // percentage a health pickup restores

    template <class V>
    void Fields(V& v) {
        v("_costStep", _costStep);
        v("_tempCoins", _tempCoins);
        v("_gridTokens", _gridTokens);
        v("_autoAttack", _autoAttack);
    }

private:
    void RegisterDebugOptions();
    void OnLevelLose();
    void OnSceneUnloaded(engine::Scene scene);

    static inline engine::Ptr<GameEconomy> _instance;

    float _costStep = 100;
    float _dnaCount = 0;
    float _tempCoins = 1000;
    float _levelCoins = 0;
    bool _init = false;
    int _currentPurchaseCount = 0;
    float _lastSum = 0;
    std::vector<BodyItemRef> bodyItems;
    std::vector<GridTokenRef> gridTokens;
    int _playerKeysCount = 0;
    int _availableEggsCount = 0;
    std::vector<int> _availableEggs;
    int _startUpgradeCost = 5;
    float _purchaseScale = 1.2f;
    float _additionalPercent = 1.2f;
    int _doctorCount = 0;
    engine::Ptr<::Gorvane::GridTokens> _gridTokens;
    float _zoneCoins = 0;
    bool _autoAttack = true;
    bool _duplicate = false;  // a later economy, destroyed in its Awake
};

}  // namespace Gorvane
