/*
 * Throws out minions in endless bursts, taking them from a stock built ahead and instantiating new
 * ones when that runs out. Init fills the stock, and StartBehav gathers the usable spawn points
 * and starts SpawnLoop. CreateDescendant then takes a minion, adds it to the wave and sends it
 * jumping to the next point, where Land starts its fight. Touch damage runs apart from this,
 * through the attack trigger and _contact. OnDeath sets _dead, which StartBehav and StopFollow
 * check before doing more.
 */
#include "game/enemies/behaviours/SpawnerCombat.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/behaviours/RangedAttackTrigger.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AttackWave.h"
#include "game/level/environment/DisableRenderOnStart.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

void SpawnerCombat::Init(engine::Ptr<Enemy> enemy) {
    AEnemyBehav::Init(enemy);
    _enemyAnimator = enemy ? enemy->Animator() : nullptr;
    if (_attackTrigger) _attackTrigger->Init(this);
    _contact.OnLeave();
    _wave = enemy ? enemy->Wave() : nullptr;
    FillStock();
}

void SpawnerCombat::FillStock() {
    // A repeated Init does not build the stock twice.
    if (_stocked || !_originDescendantEnemy) return;
    _stocked = true;
    // A negative count is taken as 0; cast to an unsigned size below, it would ask for a huge
    // reserve.
    const int count = std::max(0, _spawnDescendantCount) * kStockedBursts;
    _stock.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (auto minion = engine::BuildCopy(_originDescendantEnemy)) _stock.push_back(std::move(minion));
}

engine::Ptr<Enemy> SpawnerCombat::TakeMinion() {
    const engine::Transform& self = transform();
    while (!_stock.empty()) {
        // Copied out of the vector, since pop_back destroys the element.
        const engine::Ptr<Enemy> minion = _stock.back();
        _stock.pop_back();
        if (minion && engine::WakeCopy(engine::Ptr<engine::GameObject>(&minion->gameObject()), self.position(),
                                       self.rotation()))
            return minion;  // null when it destroyed itself as it woke
    }
    // Reached when the stock is empty or none of its copies survived waking.
    return engine::Instantiate(_originDescendantEnemy, self.position(), self.rotation());
}

void SpawnerCombat::StartBehav(engine::Ptr<MainHero::PlayerHero> hero) {
    _hero = hero;
    // A repeated start still replaces the hero above, so later throws use the new one while the
    // running loop goes on.
    if (_loop.IsRunning() || _dead) return;
    _activeSpawnPoints.clear();
    for (const auto& point : _spawnPoints) {
        // Tested at the start only: a point disabled later keeps its place in the list.
        if (!point || !point->isActiveAndEnabled()) continue;
        _activeSpawnPoints.push_back(point);
        // The points stay where the level put them while the spawner turns.
        point->transform().SetParent(nullptr, true);
    }
    _currentSpwanPointIndex = 0;
    if (!_originDescendantEnemy) {
        engine::Debug::LogWarning("SpawnerCombat '{}': no minion template, it spawns nothing", name());
        return;
    }
    if (gameObject().activeInHierarchy()) _loop = StartCoroutine(SpawnLoop());
}

void SpawnerCombat::StartFollow() {
    _contact.OnLeave();
}

void SpawnerCombat::StopFollow() {
    if (!_dead) _contact.OnEnter(_hero, _damage, _ignorePlayerDuration);
}

void SpawnerCombat::OnDeath() {
    _dead = true;
    StopAllCoroutines();
    _loop = {};
    _contact.Stop();
}

void SpawnerCombat::OnDisable() {
    // Dropping the handle lets a later StartBehav pass its IsRunning check and begin a new loop.
    _loop = {};
}

void SpawnerCombat::OnDestroy() {
    // Asleep outside every scene, the unthrown minions would outlive the level.
    for (const auto& minion : _stock)
        if (minion) engine::Destroy(&minion->gameObject());
    _stock.clear();
}

void SpawnerCombat::Update() {
    if (_hero && m_enemy) m_enemy->transform().LookAt(_hero->transform().position());
}

engine::Routine SpawnerCombat::SpawnLoop() {
    co_await Quarn::Utils::Yielders::Get(_startDelay);
    for (;;) {
        if (_enemyAnimator) _enemyAnimator->SetBool("attack_state", true);
        co_await Quarn::Utils::Yielders::Get(kBurstLead);
        // With a count of 3 and a delay of 0.5, minions come 0, 0.5 and 1 second into the burst,
        // and the attack state ends at 1.5 because the last delay is waited out too.
        for (int i = 0; i < _spawnDescendantCount; ++i) {
            CreateDescendant();
            co_await Quarn::Utils::Yielders::Get(_spawnDelay);
        }
        if (_enemyAnimator) _enemyAnimator->SetBool("attack_state", false);
        co_await Quarn::Utils::Yielders::Get(_cooldown);
    }
}

void SpawnerCombat::CreateDescendant() {
    const engine::Ptr<Enemy> minion = TakeMinion();
    // The throw is lost, but SpawnLoop still waits its delay.
    if (!minion) return;
    engine::Transform& t = minion->transform();
    if (_useCustomScaleForDescendant) t.SetLocalScale(_customScale);
    if (_wave) _wave->AddEnemy(minion);
    t.SetParent(nullptr, true);
    // No spawn yet: it stays out of reach of the hero's weapons until it lands.
    minion->Init(_wave);
    // Without spawn points the minion skips the jump and starts fighting where it stands.
    if (_activeSpawnPoints.empty()) {
        Land(minion, _hero);
        return;
    }
    const auto index = static_cast<std::size_t>(_currentSpwanPointIndex);
    const engine::Ptr<Tools::DisableRenderOnStart>& point = _activeSpawnPoints[index];
    // A point that has since gone makes the minion jump on the spot.
    const engine::Vector3 end = point ? point->transform().position() : t.position();
    // The callback holds the minion and hero but not the spawner, so a landing does not depend on
    // the spawner still being there.
    engine::TweenJump(t, end, _jumpPower, 1, _jumpDuration).OnComplete([minion, hero = _hero] {
        Land(minion, hero);
    });
    // Three points are used in the order 0, 1, 2, 0. StartBehav sets the index to 0 whenever it
    // rebuilds the list, which keeps it in range.
    _currentSpwanPointIndex = static_cast<int>((index + 1) % _activeSpawnPoints.size());
}

void SpawnerCombat::Land(const engine::Ptr<Enemy>& minion, const engine::Ptr<MainHero::PlayerHero>& hero) {
    // The minion may have been destroyed, neutralized or switched off during its jump; it must not
    // be spawned then.
    if (!minion || minion->IsNeutralize() || !minion->gameObject().activeInHierarchy()) return;
    // What the fall gathered during the jump is not carried into the fight.
    if (const auto body = minion->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3::zero);
    minion->Spawn();
    if (const auto& controller = minion->BehaviourController()) controller->Activate(hero);
}

}  // namespace Gorvane::Unit::Characters
