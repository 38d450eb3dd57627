/*
 * Lends coins to bursts from a list of idle ones and keeps what was dropped until the zone ends. A
 * burst recycles old coins when a bound is set, makes the ones it lacks, then moves coins from
 * _coinsPool to _tempCoins; ReturnCoins is the way back. OnCompleted sends the gathered coins,
 * items and tokens to the hero, empties those lists and starts a coroutine that shows the amounts.
 * _madeCoins is untouched by these moves, so a scene unload can still find coins that no other
 * list holds.
 */
#include "game/level/CoinsPool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AmountFxManager.h"
#include "game/level/Coin.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/BodyItemsDataPool.h"
#include "game/lobby/GridToken.h"
#include "game/services/GameEconomy.h"
#include "game/services/Services.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane {

using UI::UIEventServices;

void CoinsPool::OnEnable() {
    // A doomed instance must not react to level or scene events, so it leaves before subscribing.
    if (IsDoomed()) return;
    _gameEconomy = GameEconomy::Instance();
    UIEventServices::OnLevelLose += engine::Delegate<void()>(this, &CoinsPool::ForgetLevelDrops);
    UIEventServices::OnNextLevel += engine::Delegate<void()>(this, &CoinsPool::ForgetLevelDrops);
    engine::SceneManager::sceneUnloaded() +=
        engine::Delegate<void(engine::Scene)>(this, &CoinsPool::OnSceneUnloaded);
}

// Takes off the same three object and method pairs that OnEnable added, so a disabled pool gets no
// more of these events.
void CoinsPool::OnDisable() {
    UIEventServices::OnLevelLose -= engine::Delegate<void()>(this, &CoinsPool::ForgetLevelDrops);
    UIEventServices::OnNextLevel -= engine::Delegate<void()>(this, &CoinsPool::ForgetLevelDrops);
    engine::SceneManager::sceneUnloaded() -=
        engine::Delegate<void(engine::Scene)>(this, &CoinsPool::OnSceneUnloaded);
}

void CoinsPool::Awake() {
    if (!RegisterInstance()) return;
    // Made while the scene loads, not in the first frames of a fight.
    int warm = _warmCoinsCount;
    // Caps a mistaken setting: 1500 asked gives the warning and 1000 coins.
    if (warm > kMaxWarmCoins) {
        engine::Debug::LogWarning("CoinsPool: '{0}' asks for {1} coins made at start; it makes {2}",
                                  gameObject().name(), warm, kMaxWarmCoins);
        warm = kMaxWarmCoins;
    }
    // Coins already made count towards the number: with 40 asked and 10 made, 30 more are built.
    // CreateNewCoins ignores a zero or negative difference.
    CreateNewCoins(warm - static_cast<int>(_madeCoins.size()));
}

void CoinsPool::Start() {
    ReadManualCollect();
}

// Refreshes the cached flag and returns it. The economy is looked up again while it is missing,
// since it may not have existed when the pool was enabled; without one the mode is automatic.
bool CoinsPool::ReadManualCollect() {
    if (!_gameEconomy) _gameEconomy = GameEconomy::Instance();
    _manualCollect = _gameEconomy && _gameEconomy->ManualCollectCoins != 0;
    return _manualCollect;
}

void CoinsPool::GetCoins(int /*count*/, const engine::Vector3& point,
                         engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    Burst(_coinsCount, point, hero);
}

void CoinsPool::GetBossCoins(int /*count*/, const engine::Vector3& point,
                             engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    Burst(_bossLevelCoinsCount, point, hero);
}

void CoinsPool::Burst(int count, const engine::Vector3& point, engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    if (count <= 0) return;
    // Must run before the idle coins are counted, so that coins recycled here can serve this same
    // burst.
    MakeRoomFor(count);
    // Destroyed coins go first, because the count below calls OnScene through each pointer.
    std::erase_if(_coinsPool, [](const engine::Ptr<Coin>& coin) { return !coin; });
    const auto wanted = static_cast<std::size_t>(count);
    if (_coinsPool.size() < wanted) {
        const auto idle = std::count_if(_coinsPool.begin(), _coinsPool.end(),
                                        [](const engine::Ptr<Coin>& coin) { return !coin->OnScene(); });
        // Makes just the shortfall: a burst of 10 with 4 idle coins listed builds 6, and the list
        // then holds the 10 it needs.
        CreateNewCoins(count - static_cast<int>(idle));
    }
    // Coins take the flag the economy holds now: it may change between levels.
    const bool manual = ReadManualCollect();
    const engine::Ptr<CoinsPool> self(this);
    // Without a template nothing can be made, so the burst shrinks to what is listed: 10 wanted
    // with 4 listed spawns 4 at most.
    const std::size_t spawned = std::min(wanted, _coinsPool.size());
    for (std::size_t i = 0; i < spawned; ++i) {
        // The pointer is copied, not referenced: a listener that returns a coin during the loop
        // can grow the vector and move its elements.
        const engine::Ptr<Coin> coin = _coinsPool[i];
        if (!coin || coin->OnScene()) continue;
        coin->Init(*this, manual);
        engine::GameObject& go = coin->gameObject();
        go.SetActive(true);
        engine::Transform& t = go.transform();
        t.SetPosition(point);
        const engine::Vector3 euler = t.eulerAngles();
        // Only the yaw is random; the tilt the coin already has on x and z is kept.
        t.SetEulerAngles({euler.x, engine::Random::Range(0.0f, 180.0f), euler.z});
        // Leaves the pool's hierarchy while it lies in the level; ReturnCoins puts it back under
        // the pool.
        t.SetParent(nullptr);
        coin->Spawn(hero);
        _tempCoins.push_back(coin);
        Services::CallOnGettingCoin(coin);
        // A listener may have destroyed the pool, and then no member may be touched any more, not
        // even for the erase below.
        if (!self) return;
    }
    // Used entries are cut from the front after the loop, so its indices hold while it runs. Coins
    // returned meanwhile join at the back and stay listed.
    _coinsPool.erase(_coinsPool.begin(), _coinsPool.begin() + static_cast<std::ptrdiff_t>(spawned));
}

void CoinsPool::MakeRoomFor(int count) {
    if (_maxLyingCoins <= 0) return;
    // Coins that are gone or no longer on the scene take no room, so they are dropped before the
    // count.
    std::erase_if(_tempCoins, [](const engine::Ptr<Coin>& coin) { return !coin || !coin->OnScene(); });
    // A burst bigger than the bound still shows whole.
    const std::size_t room = static_cast<std::size_t>(std::max(_maxLyingCoins, count));
    const std::size_t wanted = _tempCoins.size() + static_cast<std::size_t>(count);
    if (wanted <= room) return;
    // With a bound of 30, 25 coins lying and a burst of 10, wanted is 35 and the 5 oldest go back.
    // With a burst of 35 and 20 lying, room is 35, wanted is 55 and all 20 go back. The oldest
    // stand first, since Burst appends.
    const std::size_t recycled = std::min(wanted - room, _tempCoins.size());
    for (std::size_t i = 0; i < recycled; ++i)
        ReturnCoins(_tempCoins[i], 0);
    _tempCoins.erase(_tempCoins.begin(), _tempCoins.begin() + static_cast<std::ptrdiff_t>(recycled));
}

void CoinsPool::CreateNewCoins(int count) {
    if (count <= 0) return;
    if (!_originCoin) {
        engine::Debug::LogWarning("CoinsPool: '{0}' has no coin template", gameObject().name());
        return;
    }
    const engine::Ptr<engine::Transform> self(&transform());
    for (int i = 0; i < count; ++i) {
        engine::Ptr<Coin> coin = engine::Instantiate(_originCoin, self);
        if (!coin) return;
        // The flag given here is provisional: Burst calls Init again with a fresh one before each
        // spawn.
        coin->Init(*this, _manualCollect);
        _coinsPool.push_back(coin);
        _madeCoins.push_back(coin);
        coin->gameObject().SetActive(false);
    }
}

// Switches the coin off, puts it under the pool and lists it as idle. The search keeps the list
// free of duplicates; a coin listed twice would use up two places of a burst and show once.
void CoinsPool::ReturnCoins(engine::Ptr<Coin> coin, int /*value*/) {
    if (!coin) return;
    coin->gameObject().SetActive(false);
    coin->transform().SetParent(engine::Ptr<engine::Transform>(&transform()));
    coin->ResetPosition();
    if (std::find(_coinsPool.begin(), _coinsPool.end(), coin) == _coinsPool.end()) _coinsPool.push_back(coin);
}

namespace {

constexpr float kItemScale = 5.0f;
// Shared by the growth of an item and the jump of a token, so both kinds of drop settle in the
// same time.
constexpr float kDropDuration = 0.5f;
constexpr float kTokenJumpPower = 10.0f;

// A random yaw for a dropped object.
engine::Quaternion DropRotation() {
    return engine::Euler(0, engine::Random::Range(-360.0f, 360.0f), 0);
}

// Where a drop lands: up to 15 units away on the floor, in whole units.
engine::Vector3 DropPoint(const engine::Vector3& from) {
    return {from.x + static_cast<float>(engine::Random::Range(-15, 15)), 0,
            from.z + static_cast<float>(engine::Random::Range(-15, 15))};
}

}  // namespace

// Returns the template itself, not a copy; CreateItems instantiates from it. Empty entries in a
// group are skipped.
engine::Ptr<Merge::BodyItem> CoinsPool::GetItem(EnemyType type) const {
    if (!_bodyItemsData) return {};
    for (const auto& group : _bodyItemsData->Data)
        for (const auto& item : group.Items)
            if (item && item->Type() == type) return item;
    return {};
}

engine::Ptr<Merge::BodyItem> CoinsPool::CreateItems(EnemyType type, const engine::Vector3& position) {
    const engine::Ptr<Merge::BodyItem> origin = GetItem(type);
    if (!origin) {
        engine::Debug::LogWarning("CoinsPool: no body item template for the family {0}; nothing dropped",
                                  EnemyTypeName(type));
        return {};
    }
    engine::Ptr<Merge::BodyItem> item = engine::Instantiate(origin, position, DropRotation());
    if (!item) return {};
    item->AddedFx(_itemsFx);
    item->StartAnimation();
    engine::Transform& t = item->transform();
    t.SetPosition(DropPoint(position));
    // The item is placed at its landing point at once and grows there from nothing, whereas a
    // token travels to its point in a jump.
    t.SetLocalScale(engine::Vec3::zero);
    engine::TweenScale(t, kItemScale, kDropDuration);
    item->HideIndicator();
    _items.push_back(item);
    return item;
}

void CoinsPool::CreateTokens(const std::vector<UniqueReward>& rewards, const engine::Vector3& position) {
    for (const UniqueReward& reward : rewards) {
        // Stored before a template is looked for, so the amount text at the zone end does not
        // depend on a token being dropped.
        _uniqueRewards.push_back(reward);
        bool made = false;
        for (const auto& origin : _originTokens) {
            if (!origin || origin->Type() != reward.Type) continue;
            // Records that a template matched, whatever the loop below makes; a reward with a
            // count of 0 therefore gives no warning.
            made = true;
            for (int i = 0; i < reward.Count; ++i) {
                engine::Ptr<Merge::GridToken> token = engine::Instantiate(origin, position, DropRotation());
                if (!token) break;
                engine::TweenJump(token->transform(), DropPoint(position), kTokenJumpPower, 1, kDropDuration);
                _tokens.push_back(token);
            }
        }
        if (!made)
            engine::Debug::LogWarning(
                "CoinsPool: no token template for the grid {0}; its tokens count, none is dropped",
                Merge::GridTypeName(reward.Type));
    }
}

void CoinsPool::OnCompleted(engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    // Returning here leaves the lists and rewards as they are, so a later zone end with a hero
    // still pays them out.
    if (!hero) {
        engine::Debug::LogWarning("CoinsPool: a zone ended without a hero to collect its drops");
        return;
    }
    // Read again at every zone end: the remote configuration may have changed it since the first level.
    const bool manual = ReadManualCollect();
    const engine::Ptr<engine::Transform> target(&hero->transform());
    std::erase_if(_tempCoins, [](const engine::Ptr<Coin>& coin) { return !coin; });
    if (!manual)
        for (const auto& coin : _tempCoins)
            if (!coin->IsManual()) coin->OnLevelCompleted(target);
    // Manual coins still lying leave the list too, so from here on they no longer count against
    // the bound in MakeRoomFor.
    _tempCoins.clear();

    std::erase_if(_items, [](const engine::Ptr<Merge::BodyItem>& item) { return !item; });
    std::erase_if(_tokens, [](const engine::Ptr<Merge::GridToken>& token) { return !token; });
    // The economy gets the loot while the lists are still full; they are emptied further down.
    if (_gameEconomy) {
        _gameEconomy->SetBodyItems(_items);
        _gameEconomy->SetGridTokens(_tokens);
    }
    for (const auto& item : _items)
        item->SetTarget(target);
    for (const auto& token : _tokens)
        token->SetTarget(target);
    _items.clear();
    _tokens.clear();

    // This zone's rewards: later drops belong to the next zone end.
    std::vector<UniqueReward> rewards;
    rewards.swap(_uniqueRewards);
    StartCoroutine(WaitShowAmount(hero, manual, std::move(rewards)));
}

// Hero and rewards are taken by value because the coroutine outlives the call that starts it. The
// coin text comes after 0.8 s and each further text 0.35 s after the one before.
engine::Routine CoinsPool::WaitShowAmount(engine::Ptr<Unit::MainHero::PlayerHero> hero, bool manual,
                                          std::vector<UniqueReward> rewards) {
    co_await engine::WaitForSeconds(kAmountDelay);
    // Asked again after each wait, since the hero may be destroyed in the meantime; a text without
    // a hero is skipped.
    auto texts = [hero]() -> ::AmountFxManager* { return hero ? hero->AmountFx().get() : nullptr; };
    const float zone = _gameEconomy ? _gameEconomy->GetZoneCoins() : 0;
    const auto difficulty = DifficultySelectionManager::Instance();
    const int d = difficulty ? difficulty->CurrentDifficultyIndex() : 0;
    // Nearest whole number, halves to even.
    const auto part = [zone](float share) { return std::nearbyint(share * zone); };
    auto* fx = texts();
    if (d == 0) {
        // In manual mode at index 0 the zone's coins get no text, but the token texts below still
        // follow.
        if (!manual && fx) fx->Show(zone, 0, 0);
    } else {
        // The harder the room, the more of the reward shows as a bonus in the difficulty's colour.
        const float first = d == 1 ? part(0.66f) : part(0.5f);
        const float bonus = d == 1 ? part(0.34f) : part(0.5f);
        if (fx) fx->Show(first, 0, 0);
        co_await engine::WaitForSeconds(kAmountInterval);
        if ((fx = texts())) fx->Show(bonus, 0, d);
    }
    for (const UniqueReward& reward : rewards) {
        co_await engine::WaitForSeconds(kAmountInterval);
        const auto grid = static_cast<int>(reward.Type);
        // Grids 0 to 3 map to sprites 1 to 4; others fall back to 0, the sprite the coin texts
        // use.
        const int sprite = grid >= 0 && grid <= 3 ? grid + 1 : 0;
        if ((fx = texts())) fx->Show(static_cast<float>(reward.Count), sprite, 0);
    }
}

// Empties the lists without touching the objects in them. The idle coins and _madeCoins stay, as
// they belong to the pool and not to the level.
void CoinsPool::ForgetLevelDrops() {
    // The texts of a zone that was paid before the level ended stop with it.
    StopAllCoroutines();
    _tempCoins.clear();
    _items.clear();
    _tokens.clear();
    _uniqueRewards.clear();
}

void CoinsPool::OnSceneUnloaded(engine::Scene /*scene*/) {
    // Coins live across loads: none of a level left behind may lie in the next scene.
    std::erase_if(_madeCoins, [](const engine::Ptr<Coin>& coin) { return !coin; });
    // Goes through _madeCoins and not _tempCoins, which a zone end empties while manual coins may
    // still lie about. ReturnCoins changes a different list, so the loop stays valid.
    for (const auto& coin : _madeCoins)
        if (coin->OnScene()) ReturnCoins(coin, 0);
    ForgetLevelDrops();
}

}  // namespace Gorvane
