/*
 * Runs a pack of pets through a cycle of sending, counting bursts and recharging. Init fills the
 * pool, Activate starts the Send loop, and pets report back through ReturnToPool, which starts the
 * recharge once the last one has burst. _tempEnemy carries the hero's latest target into the
 * running loop, and _countChecker holds the bursts since the last recharge. Diactivate cuts the
 * loop short and recharges the pack as well.
 */
#include "game/hero/spells/SpiderSpell.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/hero/AEnemyWave.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/SpiderPet.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

void SpiderSpell::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
    if (!_originSpider) {
        engine::Debug::LogWarning("SpiderSpell '{}': no pet template, the pack stays empty", name());
        return;
    }
    int count = std::max(_spidersCount, 0);
    if (count > static_cast<int>(_spiderAnchors.size())) {
        engine::Debug::LogWarning("SpiderSpell '{}': {} pets but {} anchors, only {} come", name(), _spidersCount,
                                  _spiderAnchors.size(), _spiderAnchors.size());
        count = static_cast<int>(_spiderAnchors.size());
    }
    for (int i = 0; i < count; ++i) {
        const engine::Ptr<engine::Transform>& anchor = _spiderAnchors[static_cast<std::size_t>(i)];
        // Empty anchors are skipped, so the pool can end up smaller than the count; ReturnToPool
        // therefore compares with the pool's size.
        if (!anchor) continue;
        const engine::Ptr<SpiderPet> pet = engine::Instantiate(_originSpider, anchor);
        if (!pet) continue;
        pet->Init(engine::Ptr<SpiderSpell>(this), anchor);
        // The anchor only gave the pet its starting place; detached, it moves by its own steps.
        pet->transform().SetParent(nullptr, true);
        _spidersPool.push_back(pet);
    }
}

void SpiderSpell::Update() {
    const AdditionalSpellManager* manager = spellManager.get();
    if (!manager) return;
    transform().SetPosition(manager->transform().position());
    // Only the turn about the up axis is taken over, so a tilt of the manager does not tilt the
    // pack.
    transform().SetRotation(engine::AngleAxis(manager->transform().eulerAngles().y, engine::Vec3::up));
}

void SpiderSpell::SetEnemyPool(engine::Ptr<AEnemyWave> enemies) {
    _enemies = enemies;
}

void SpiderSpell::Activate(engine::Ptr<Characters::Enemy> enemy) {
    // Stored even when the spell is already active, so the running loop picks up a new target on
    // its next pass.
    _tempEnemy = enemy;
    if (_activate) return;
    if (gameObject().activeInHierarchy()) _sending = StartCoroutine(Send(enemy));
    _activate = true;
}

engine::Routine SpiderSpell::Send(engine::Ptr<Characters::Enemy> enemy) {
    while (true) {
        for (std::size_t i = 0; i < _spidersPool.size(); ++i) {
            SpiderPet* pet = _spidersPool[i].get();
            if (!pet || !pet->OnScene()) continue;
            if (!pet->IsBursting()) pet->SetTarget(enemy);
            co_await Quarn::Utils::Yielders::Get(_spellSettings.DelayBetweenAttacks);
        }
        // This pause also keeps the loop from spinning without a break when no pet is on scene and
        // the inner loop never waits.
        co_await Quarn::Utils::Yielders::Get(kPassPause);
        if (!_activate) co_return;
        enemy = _tempEnemy;
    }
}

engine::Ptr<Characters::Enemy> SpiderSpell::GetNewTarget(const engine::Vector3& from) const {
    engine::Ptr<Characters::Enemy> nearest;
    float best = 0;
    if (const AEnemyWave* wave = _enemies.get()) {
        for (std::size_t i = 0; i < wave->EnemyCount(); ++i) {
            const engine::Ptr<Characters::Enemy> enemy = wave->EnemyAt(i);
            const Characters::Enemy* e = enemy.get();
            if (!e || e->IsNeutralize()) continue;
            const float distance = engine::Distance(from, e->transform().position());
            // The first live enemy is taken whatever its distance, so the starting 0 in best is
            // never compared; distances of 7, 3 and 5 leave the one at 3.
            if (!nearest || distance < best) {
                best = distance;
                nearest = enemy;
            }
        }
    }
    if (!nearest && _tempEnemy && !_tempEnemy->IsNeutralize()) nearest = _tempEnemy;
    return nearest;
}

void SpiderSpell::ReturnToPool(engine::Ptr<SpiderPet> pet) {
    SpiderPet* p = pet.get();
    if (!p || !p->OnScene()) return;  // counted once per burst
    p->SetOnScene(false);
    ++_countChecker;
    // In a pack of four, the first three bursts only raise the count and the fourth starts the
    // recharge.
    if (_countChecker < static_cast<int>(_spidersPool.size())) return;
    StartRecharge();
    // The pass under way ends at its next look; the hero's next attack sends a new one.
    _activate = false;
}

void SpiderSpell::StartRecharge() {
    // At most one recharge is pending, and a new request starts the delay over.
    StopCoroutine(_recharge);
    _recharge = gameObject().activeInHierarchy() ? StartCoroutine(RechargeLater()) : engine::RoutineHandle{};
}

engine::Routine SpiderSpell::RechargeLater() {
    // One second outlasts the pet's 0.75 second burst, so the last pet to bite can finish it
    // before the pack returns.
    co_await engine::WaitForSeconds(kRechargeDelay);
    _countChecker = 0;
    for (std::size_t i = 0; i < _spidersPool.size(); ++i) {
        SpiderPet* pet = _spidersPool[i].get();
        if (!pet) continue;
        // Pets that did not burst are brought back to their anchors too, because the whole pool is
        // recharged.
        if (const engine::Transform* anchor = pet->Anchor().get()) pet->transform().SetPosition(anchor->position());
        pet->gameObject().SetActive(true);
        pet->Recharge();
    }
}

void SpiderSpell::Diactivate() {
    for (const engine::Ptr<SpiderPet>& pet : _spidersPool)
        if (pet) pet->StopAttack();
    // No pet is sent after the hero stopped fighting.
    StopCoroutine(_sending);
    _sending = {};
    StartRecharge();
    _activate = false;
}

}  // namespace Gorvane::Unit::MainHero
