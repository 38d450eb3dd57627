#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/enemies/UniqueReward.h"
#include "game/lobby/EnemyType.h"
#include "game/services/ServicesForward.h"
#include "toolkit/singleton/SingletonSceneObject.h"

namespace engine {
class ParticleSystem;
class Scene;
}  // namespace engine

namespace Gorvane::Merge {
class BodyItemsDataPool;
}  // namespace Gorvane::Merge

namespace Gorvane {

class Coin;
class GameEconomy;

// The coin bursts of dying enemies and bosses, pooled for the whole run, and what a zone pays out at
// its end: the coins fly to the hero (or wait for a touch in manual mode) and the zone's coin reward
// and tokens rise over the hero as amount texts. The money itself is paid by the zone.
class CoinsPool : public Quarn::Singleton::SingletonSceneObject<CoinsPool> {
public:
    using UniqueReward = Unit::Characters::UniqueReward;

    static constexpr float kAmountDelay = 0.8f;
    static constexpr float kAmountInterval = 0.35f;
    // More coins made at start than this is a data mistake, not a need.
    static constexpr int kMaxWarmCoins = 1000;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // An enemy burst of `_coinsCount` coins at the point; `count` does not change the burst.
    void GetCoins(int count, const engine::Vector3& point, engine::Ptr<Unit::MainHero::PlayerHero> hero);
    // A boss burst of `_bossLevelCoinsCount` coins.
    void GetBossCoins(int count, const engine::Vector3& point, engine::Ptr<Unit::MainHero::PlayerHero> hero);
    void CreateNewCoins(int count);
    // Idle again, under the pool; a coin already idle is not listed twice.
    void ReturnCoins(engine::Ptr<Coin> coin, int value);
    // One body item of the family dropped near the position; a family without a template drops
    // nothing, with a warning.
    engine::Ptr<Merge::BodyItem> CreateItems(EnemyType type, const engine::Vector3& position);
    // The first template of the family in the data pool's groups, in order.
    engine::Ptr<Merge::BodyItem> GetItem(EnemyType type) const;
    // Token objects jump out near the position; every reward is announced at the zone end, even one
    // whose grid has no token template.
    void CreateTokens(const std::vector<UniqueReward>& rewards, const engine::Vector3& position);
    // The zone's end: coins, items and tokens go to the hero, the loot to the economy, and the zone's
    // coin reward and tokens rise over the hero.
    void OnCompleted(engine::Ptr<Unit::MainHero::PlayerHero> hero);

    const std::vector<engine::Ptr<Coin>>& IdleCoins() const { return _coinsPool; }
    const std::vector<engine::Ptr<Coin>>& SpawnedCoins() const { return _tempCoins; }
    bool ManualCollect() const { return _manualCollect; }
    const std::vector<engine::Ptr<Merge::BodyItem>>& DroppedItems() const { return _items; }
    const std::vector<engine::Ptr<Merge::GridToken>>& DroppedTokens() const { return _tokens; }
    const std::vector<UniqueReward>& PendingRewards() const { return _uniqueRewards; }
    engine::Ptr<Merge::BodyItemsDataPool> BodyItemsData() const { return _bodyItemsData; }

    template <class V>
    void Fields(V& v) {
        v("_originCoin", _originCoin);
        v("_itemsFx", _itemsFx);
        v("_coinsCount", _coinsCount);
        v("_bossLevelCoinsCount", _bossLevelCoinsCount);
        v("_bodyItemsData", _bodyItemsData);
        v("_originTokens", _originTokens);
        v("_maxLyingCoins", _maxLyingCoins);
        v("_warmCoinsCount", _warmCoinsCount);
    }

private:
    void Burst(int count, const engine::Vector3& point, engine::Ptr<Unit::MainHero::PlayerHero> hero);
    // Sends the oldest coins lying since the last zone end back, so `count` more fit under the bound.
    void MakeRoomFor(int count);
    bool ReadManualCollect();
    // A level's drops are forgotten when it ends without paying them out.
    void ForgetLevelDrops();
    void OnSceneUnloaded(engine::Scene scene);
    engine::Routine WaitShowAmount(engine::Ptr<Unit::MainHero::PlayerHero> hero, bool manual,
                                   std::vector<UniqueReward> rewards);

    engine::Ptr<Coin> _originCoin;
    engine::Ptr<engine::ParticleSystem> _itemsFx;
    int _coinsCount = 10;
    int _bossLevelCoinsCount = 35;
    // Coins lying at once since the last zone end (0: no bound). The coins only show a reward the
    // zone pays anyway, and a fight that never ends would otherwise lay out coins without end.
    int _maxLyingCoins = 0;
    // Coins made idle when the pool starts, so a fight takes them instead of building coins as it
    // goes; past these the pool still grows by what a burst lacks.
    int _warmCoinsCount = 0;
    engine::Ptr<Merge::BodyItemsDataPool> _bodyItemsData;
    std::vector<engine::Ptr<Merge::GridToken>> _originTokens;
    std::vector<engine::Ptr<Coin>> _tempCoins;
    std::vector<engine::Ptr<Merge::BodyItem>> _items;
    std::vector<engine::Ptr<Merge::GridToken>> _tokens;
    std::vector<engine::Ptr<Coin>> _coinsPool;
    // Every coin the pool made, idle or not.
    std::vector<engine::Ptr<Coin>> _madeCoins;
    engine::Ptr<GameEconomy> _gameEconomy;
    std::vector<UniqueReward> _uniqueRewards;
    bool _manualCollect = false;
};

}  // namespace Gorvane
