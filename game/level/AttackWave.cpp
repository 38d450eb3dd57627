/*
 * Runs one wave from its hidden enemies to its completion. Init hides them and reads the marker
 * timings from the zone; Activate sets the markers and starts a timer, whose end switches the
 * enemies on and sends the hero at them. AddEnemy and RemoveEnemy then keep the list in step with
 * the fight, and the removal that empties it reports to the zone. Init has to come before
 * Activate, which uses its timings and its boss flag.
 */
#include "game/level/AttackWave.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/DividingMonster.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerHero.h"
#include "game/level/CoinsPool.h"
#include "game/level/EnemyIndicator.h"
#include "game/level/LevelZone.h"
#include "game/level/WorldCanvas.h"
#include "game/ui/BossHealthBar.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/WaveIndicator.h"

namespace Gorvane::Level {

namespace {

// Count(0) × ... × Count(g - 1), held at the type's limit rather than overflowing on wild data.
std::int64_t Times(std::int64_t product, std::int32_t count) {
    std::int64_t out = 0;
    // The builtin returns true when the product does not fit, and the signs then pick the limit:
    // 2^62 times 4 gives the maximum, 2^62 times -4 the minimum.
    if (__builtin_mul_overflow(product, static_cast<std::int64_t>(count), &out))
        return (product < 0) != (count < 0) ? std::numeric_limits<std::int64_t>::min()
                                            : std::numeric_limits<std::int64_t>::max();
    return out;
}

}  // namespace

void AttackWave::Init(engine::Ptr<LevelZone> zone, int /*waveCoins*/) {
    _levelZone = zone;
    if (zone) {
        _indicatorFillingTime = zone->IndicatorFillingTime();
        _delayBeforeEnemiesSpawn = zone->DelayBeforeEnemiesSpawn();
        _indicatorHiddingTime = zone->IndicatorHiddingTime();
    } else {
        engine::Debug::LogWarning("AttackWave '{}': initialised without a zone", name());
    }
    // An empty slot would only be met again when the wave spawns.
    const auto empty =
        std::erase_if(_enemies, [](const engine::Ptr<Enemy>& enemy) { return enemy == nullptr; });
    if (empty > 0) engine::Debug::LogWarning("AttackWave '{}': {} empty enemy slots dropped", name(), empty);
    for (const engine::Ptr<Enemy>& enemy : _enemies) {
        // One boss is enough to make the whole wave a boss wave, and the flag is not cleared
        // again.
        if (enemy->IsBoss()) _bossWave = true;
        enemy->Init(this);
        enemy->gameObject().SetActive(false);
    }
}

void AttackWave::Activate(engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    _playerHero = hero;
    // Without a zone the enemies get a ratio of 1.
    const float ratio = _levelZone ? _levelZone->CurrentEnemyHealthRatio() : 1.0f;
    const engine::Ptr<WorldCanvas> canvas = WorldCanvas::Instance();
    if (!canvas)
        engine::Debug::LogWarning("AttackWave '{}': no world canvas, the enemies appear unmarked", name());
    for (const engine::Ptr<Enemy>& enemy : _enemies) {
        if (!enemy) continue;
        const engine::Ptr<EnemyIndicator> indicator = canvas ? canvas->GetIndicator() : nullptr;
        enemy->SetIndicator(indicator);
        enemy->SetNewHealthValue(ratio);
        if (indicator)
            indicator->Show(engine::Ptr<engine::Transform>(&enemy->transform()), _indicatorFillingTime,
                            _delayBeforeEnemiesSpawn, _indicatorHiddingTime);
        // Counts the enemies that ever joined and does not drop on a death, unlike EnemyCount: 3
        // at the start and 2 more from a split make 5, however many are left.
        ++_enemiesCount;
    }
    // The hiding time is not part of the wait: with 1 s of filling and 0.5 s of delay the enemies
    // appear after 1.5 s.
    StartCoroutine(WaitForIndicators(_indicatorFillingTime + _delayBeforeEnemiesSpawn));
    // The boss bar is filled right away, while the boss itself is still hidden until the timer
    // ends.
    if (!_bossWave) return;
    UI::UIEventServices::CallOnBossActivate();
    _bossHealth = CalculateHealth();
    _bossHealthBar = UI::BossHealthBar::Instance();
    if (_bossHealthBar)
        _bossHealthBar->SetStartValue(_bossHealth);
    else
        engine::Debug::LogWarning("AttackWave '{}': no boss health bar in the scene", name());
}

void AttackWave::OnIndicatorCompleted() {
    // A copy: an enemy may die, split or summon while the others appear.
    const std::vector<engine::Ptr<Enemy>> enemies = _enemies;
    for (const engine::Ptr<Enemy>& enemy : enemies) {
        // The copy can still hold an enemy that was destroyed or neutralized earlier in this loop.
        if (!enemy || enemy->IsNeutralize()) continue;
        enemy->gameObject().SetActive(true);
        enemy->Spawn();
        if (const auto& controller = enemy->BehaviourController()) controller->Activate(_playerHero);
    }
    // Sent after the loop, so that the enemies are already switched on when the hero turns to
    // them.
    if (_playerHero) _playerHero->ToStartAttack(this);
    // Tests the copy, not the live list: if the last enemies died while appearing, RemoveEnemy has
    // already completed the wave, and a second report must not follow.
    if (enemies.empty() && _levelZone) {
        // Nothing will ever leave it; the room must not stay shut.
        engine::Debug::LogWarning("AttackWave '{}': a wave without enemies completes at once", name());
        _levelZone->WaveCompleted();
    }
}

void AttackWave::AddEnemy(engine::Ptr<Enemy> enemy) {
    // An enemy already in the list is skipped, so the count and the wave indicator go up once for
    // each one.
    if (!enemy || std::find(_enemies.begin(), _enemies.end(), enemy) != _enemies.end()) return;
    _enemies.push_back(enemy);
    ++_enemiesCount;
    if (const engine::Ptr<UI::WaveIndicator> indicator = WaveIndicator()) indicator->SetAddedEnemies();
}

void AttackWave::RemoveEnemy(engine::Ptr<Enemy> enemy) {
    const auto it = std::find(_enemies.begin(), _enemies.end(), enemy);
    if (!enemy || it == _enemies.end()) {
        engine::Debug::LogWarning("AttackWave '{}': an enemy that is not in the wave is not removed", name());
        return;
    }
    const engine::Vector3 position = enemy->transform().position();
    const engine::Ptr<CoinsPool> coins = CoinsPool::Instance();
    // A boss drops no coin at this point; the boss coins are paid when the wave empties.
    if (!enemy->IsBoss()) {
        coins->GetCoins(1, position, nullptr);
        if (enemy->IsUniqueReward()) coins->CreateTokens(enemy->UniqueRewards(), position);
    }
    _enemies.erase(it);
    // The erase has to come first, since the last removal is what completes the wave. The boss
    // coins and the special reward appear where that last enemy stood, which is not the boss's
    // spot if a helper outlived it.
    if (_enemies.empty()) {
        if (_levelZone) _levelZone->WaveCompleted();
        if (_bossWave) {
            UI::UIEventServices::CallOnBossDiactivate();
            coins->GetBossCoins(5, position, nullptr);
            if (_levelZone) _levelZone->ShowSpecialReward(position);
        }
    }
    if (const engine::Ptr<UI::WaveIndicator> indicator = WaveIndicator()) indicator->OnEnemyDeath();
}

void AttackWave::OnBossTakeDamage(float damage) {
    if (_bossHealthBar) _bossHealthBar->OnTakeDamage(damage);
}

float AttackWave::CalculateHealth() const {
    float sum = 0;
    for (const engine::Ptr<Enemy>& enemy : _enemies) {
        if (!enemy) continue;
        sum += enemy->HealthValue();
        const engine::Ptr<Unit::Characters::DividingMonster>& splitter = enemy->DividingMonster();
        if (!splitter) continue;
        std::int64_t product = 1;
        for (const Unit::Characters::DividingMonsterData& generation : splitter->MonsterData()) {
            // The product holds the number of parents, so it is updated only after the sum. With
            // base health 100 and generations of 2 at 40 and 3 at 10, the total is 100 + 80 * 1 +
            // 30 * 2 = 240.
            sum += (generation.Health * static_cast<float>(generation.Count)) * static_cast<float>(product);
            product = Times(product, generation.Count);
        }
    }
    return sum;
}

engine::Ptr<Unit::AUnit> AttackWave::UnitAt(std::size_t index) const {
    return index < _enemies.size() ? engine::Ptr<Unit::AUnit>(_enemies[index]) : nullptr;
}

engine::Ptr<AttackWave::Enemy> AttackWave::EnemyAt(std::size_t index) const {
    // A removal shifts the later enemies down by one, so an index does not stay with its enemy;
    // one past the end gives null.
    return index < _enemies.size() ? _enemies[index] : nullptr;
}

engine::Routine AttackWave::WaitForIndicators(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    OnIndicatorCompleted();
}

engine::Ptr<UI::WaveIndicator> AttackWave::WaveIndicator() {
    // Looked up on first use and again for as long as none is found, so callers have to test the
    // result.
    if (!_waveIndicator) _waveIndicator = UI::WaveIndicator::Instance();
    return _waveIndicator;
}

}  // namespace Gorvane::Level
