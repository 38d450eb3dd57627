/*
 * Builds the descendants of a splitting enemy ahead of time and releases them one generation at a
 * time. Init fills a stock of sleeping copies, kept by generation. The main enemy's death stores
 * the hero and the wave, which later generations reuse, and releases generation 0; the death of a
 * descendant then releases the generation after its own where it fell. Creation takes from the
 * stock first and instantiates the template once that runs out.
 */
#include "game/enemies/DividingMonster.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/level/AttackWave.h"

namespace Gorvane::Unit::Characters {

void DividingMonster::Init(engine::Ptr<Enemy> mainEnemy) {
    _mainEnemy = mainEnemy;
    FillStock();
}

void DividingMonster::FillStock() {
    // A repeated Init would otherwise build a second stock on top of the first.
    if (_stocked) return;
    _stocked = true;
    _stock.resize(_monstersData.size());
    // Each generation has as many as the one before times its count, all within the bound.
    std::int64_t parents = 1, left = kMaxStocked;
    // With counts 3, 4 and 10, generation 0 stocks 3 and generation 1 stocks 12, leaving 49
    // places. Generation 2 would need 120, so it stocks 49 and the loop ends.
    for (std::size_t g = 0; g < _monstersData.size() && left > 0; ++g) {
        const DividingMonsterData& data = _monstersData[g];
        // A generation that yields nobody has no one to die, so a split cannot reach the ones
        // after it.
        if (!data.DescendantEnemy || data.Count <= 0) break;
        // Capping every product at 64 also keeps the next multiplication far inside 64 bits,
        // whatever the count.
        parents = std::min<std::int64_t>(parents * data.Count, kMaxStocked);
        const std::int64_t count = std::min(parents, left);
        left -= count;
        _stock[g].reserve(static_cast<std::size_t>(count));
        for (std::int64_t i = 0; i < count; ++i)
            if (auto copy = engine::BuildCopy(data.DescendantEnemy)) _stock[g].push_back(std::move(copy));
    }
}

// A generation out of range gets a shared empty list, so the returned reference is valid either
// way. Otherwise it is the live stock, which shrinks as descendants are taken.
const std::vector<engine::Ptr<Enemy>>& DividingMonster::Stock(int generation) const {
    static const std::vector<engine::Ptr<Enemy>> none;
    return generation >= 0 && generation < static_cast<int>(_stock.size())
               ? _stock[static_cast<std::size_t>(generation)]
               : none;
}

engine::Ptr<Enemy> DividingMonster::TakeDescendant(int generation, const DividingMonsterData& data,
                                                   const engine::Vector3& position) {
    if (generation < static_cast<int>(_stock.size())) {
        std::vector<engine::Ptr<Enemy>>& stock = _stock[static_cast<std::size_t>(generation)];
        // In the order they were built, as enemies built one after another at the split would be.
        while (!stock.empty()) {
            // The copy leaves the stock before it wakes, so it cannot be handed out twice; one
            // that does not survive waking is dropped and the next is tried.
            const engine::Ptr<Enemy> copy = stock.front();
            stock.erase(stock.begin());
            if (copy && engine::WakeCopy(engine::Ptr<engine::GameObject>(&copy->gameObject()), position,
                                         engine::kIdentity))
                return copy;  // null when it destroyed itself as it woke
        }
    }
    return engine::Instantiate(data.DescendantEnemy, position, engine::kIdentity);
}

void DividingMonster::OnDestroy() {
    // Asleep outside every scene, descendants never woken would outlive the level.
    for (const auto& generation : _stock)
        for (const auto& copy : generation)
            if (copy) engine::Destroy(&copy->gameObject());
    _stock.clear();
}

void DividingMonster::OnDeathMainEnemy(engine::Ptr<MainHero::PlayerHero> hero,
                                       engine::Ptr<Level::AttackWave> wave) {
    transform().SetParent(nullptr, true);
    _playerHero = hero;
    _wave = wave;
    CreateDescendants(0, transform().position());
}

void DividingMonster::OnEnemyDeath(engine::Ptr<Enemy> descendant) {
    if (!descendant) return;
    // With two configured generations, the death of a descendant of index 0 releases generation 1,
    // while index 1 gives 2, which is out of range and ends the chain.
    const int next = descendant->DescendantIndex() + 1;
    if (next < static_cast<int>(_monstersData.size()))
        CreateDescendants(next, descendant->transform().position());
}

void DividingMonster::CreateDescendants(int generation, const engine::Vector3& position) {
    if (generation < 0 || generation >= static_cast<int>(_monstersData.size())) return;
    // A copy: a descendant's set-up may reach back into this splitter.
    const DividingMonsterData data = _monstersData[static_cast<std::size_t>(generation)];
    if (!data.DescendantEnemy) {
        engine::Debug::LogWarning("DividingMonster '{}': generation {} has no descendant template", name(),
                                  generation);
        return;
    }
    for (int i = 0; i < data.Count; ++i) {
        const engine::Ptr<Enemy> child = TakeDescendant(generation, data, position);
        if (!child) continue;
        if (_wave) _wave->AddEnemy(child);
        child->transform().SetParent(nullptr, true);
        // Set-up comes before Spawn, which turns the collider on, and the controller is activated
        // last because this call is what initialises it.
        child->DividingInit(_wave, this, data, generation);
        _descendants.push_back(child);
        child->Spawn();
        if (const auto& controller = child->BehaviourController()) controller->Activate(_playerHero);
    }
}

}  // namespace Gorvane::Unit::Characters
