/*
 * Runs the cycle of volleys, from loading the slots to counting the explosions. SetEnemyPool loads
 * the rockets and starts StartLater, which leads to Volley; each rocket reports back through
 * OnMissleExplosion, and the report that completes the count starts Reload, which leads to the
 * next Volley. _missleLaunchers and _missles run in parallel: index i is a slot and its rocket.
 * _activate gates the whole cycle, and Stop clears it before it ends the coroutines and reloads.
 */
#include "game/hero/spells/RocketLauncher.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/hero/AEnemyWave.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/RocketMissle.h"
#include "game/hero/spells/RocketMissleLauncher.h"
#include "game/services/Services.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

using Quarn::Utils::Yielders;

// Slots are picked up only while the spell is enabled, so it has to be listening before they
// announce themselves.
void RocketLauncher::OnEnable() {
    Services::OnCreateMissle += {this, &RocketLauncher::AddedMissle};
}

void RocketLauncher::OnDisable() {
    Services::OnCreateMissle -= {this, &RocketLauncher::AddedMissle};
}

void RocketLauncher::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
    _spellManager = manager;
}

void RocketLauncher::SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> aggregator) {
    _aggregator = aggregator;
}

// Only the position follows the manager, not the rotation; GetTarget measures its distances from
// here.
void RocketLauncher::Update() {
    if (const AdditionalSpellManager* manager = _spellManager.get())
        transform().SetPosition(manager->transform().position());
}

void RocketLauncher::AddedMissle(engine::Ptr<RocketMissleLauncher> slot) {
    RocketMissleLauncher* launcher = slot.get();
    if (!launcher) return;
    const auto known = std::find(_missleLaunchers.begin(), _missleLaunchers.end(), slot);
    if (known != _missleLaunchers.end()) return;  // one rocket per slot
    _missleLaunchers.push_back(slot);
    launcher->Show(true);
    // The result is stored even when it is empty, which keeps both lists at the same index;
    // LoadAll tries again for an empty entry.
    _missles.push_back(MakeMissle(*launcher));
}

engine::Ptr<RocketMissle> RocketLauncher::MakeMissle(RocketMissleLauncher& slot) {
    if (!_originMissle) {
        engine::Debug::LogWarning("RocketLauncher '{}': no rocket template, the slot '{}' stays empty", name(),
                                  slot.gameObject().name());
        return {};
    }
    // The rocket must be a child of the slot before Init, because Init records that parent and
    // local pose as its home.
    const engine::Ptr<RocketMissle> rocket =
        engine::Instantiate(_originMissle, engine::Ptr<engine::Transform>(&slot.transform()));
    if (RocketMissle* m = rocket.get()) {
        m->Init(engine::Ptr<RocketLauncher>(this));
        m->SetMeshFilter(slot.MeshFilter());
        // While loaded, the slot's own mesh stands for the rocket, so the rocket's model stays
        // hidden until launch.
        m->ShowModel(false);
        m->SetSideType(slot.SideType());
    }
    return rocket;
}

void RocketLauncher::LoadAll() {
    for (std::size_t i = 0; i < _missleLaunchers.size(); ++i) {
        RocketMissleLauncher* slot = _missleLaunchers[i].get();
        if (!slot) continue;
        if (i >= _missles.size()) _missles.resize(i + 1);
        // The same rockets fly again and again; only a lost one is made anew.
        if (!_missles[i]) _missles[i] = MakeMissle(*slot);
        if (RocketMissle* rocket = _missles[i].get()) {
            rocket->gameObject().SetActive(true);
            rocket->OnResetStartPosition();
            rocket->ShowModel(false);
        }
        slot->Show(true);
    }
}

// During an active cycle only the wave is swapped: GetTarget reads it at each launch, so even a
// volley under way aims at the new enemies.
void RocketLauncher::SetEnemyPool(engine::Ptr<AEnemyWave> enemies) {
    _enemies = enemies;
    if (_activate) return;
    _activate = true;
    LoadAll();
    if (gameObject().activeInHierarchy()) StartCoroutine(StartLater());
}

engine::Routine RocketLauncher::StartLater() {
    co_await engine::WaitForSeconds(delayBeforeStartAttack);
    StartCoroutine(Volley());
}

engine::Routine RocketLauncher::Volley() {
    if (!_activate) co_return;
    _missleCurrentCount = 0;
    // The size is fixed before the first launch because early rockets can explode while later ones
    // still wait. With eight rockets, a 0.25 s delay and a 1 s flight, the first lands at about 1
    // s and the last leaves at 1.75 s.
    const std::size_t count = std::min(_missles.size(), _missleLaunchers.size());
    _missleCount = static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i) {
        RocketMissle* rocket = _missles[i].get();
        if (Quarn::Events::LESAggregator* hub = _aggregator.get())
            hub->Invoke(rocket && rocket->SideType() == LauncherSideType::Left ? RocketAttack::LeftAttack
                                                                                : RocketAttack::RightAttack);
        if (!rocket) {
            // A rocket that is gone still counts as spent, or the volley would never end.
            ++_missleCurrentCount;
            continue;
        }
        rocket->ShowModel(true);
        if (RocketMissleLauncher* slot = _missleLaunchers[i].get()) slot->Show(false);
        // The target is chosen anew for each rocket, so an enemy neutralised since the last launch
        // is passed over.
        _tempTarget = GetTarget();
        rocket->SetTarget(_tempTarget);
        co_await Yielders::Get(_delayBetweenRockets);
    }
}

engine::Ptr<Characters::Enemy> RocketLauncher::GetTarget() const {
    const AEnemyWave* wave = _enemies.get();
    if (!wave) return {};
    const engine::Vector3 from = transform().position();
    engine::Ptr<Characters::Enemy> farthest;
    // Starting below zero lets an enemy at distance 0 be chosen. Distances 4, 9, 9 pick the third
    // enemy, since an equal distance replaces the earlier one.
    float best = -1;
    for (std::size_t i = 0; i < wave->EnemyCount(); ++i) {
        const engine::Ptr<Characters::Enemy> enemy = wave->EnemyAt(i);
        const Characters::Enemy* e = enemy.get();
        if (!e || e->IsNeutralize()) continue;
        const float distance = engine::Distance(from, e->transform().position());
        if (distance >= best) {
            best = distance;
            farthest = enemy;
        }
    }
    return farthest;
}

void RocketLauncher::OnMissleExplosion(engine::Ptr<RocketMissle> /*rocket*/) {
    // A blast that lands after the spell stopped belongs to no volley.
    if (!_activate) return;
    ++_missleCurrentCount;
    if (_missleCurrentCount == _missleCount && gameObject().activeInHierarchy()) StartCoroutine(Reload());
}

engine::Routine RocketLauncher::Reload() {
    // Loading comes before the wait, so the slots look full during the cooldown.
    LoadAll();
    co_await Yielders::Get(_cooldown);
    if (_activate) StartCoroutine(Volley());
}

// Clearing _activate also lets the next SetEnemyPool start a new cycle. LoadAll is needed here
// because rockets in flight run their own coroutines, which stopping the spell's does not end.
void RocketLauncher::Stop() {
    _activate = false;
    StopAllCoroutines();
    LoadAll();
    _missleCurrentCount = 0;
}

void RocketLauncher::Diactivate() {
    if (_activate) Stop();
}

void RocketLauncher::OnPlayerDeath() {
    // The slots stay known and loaded: the revived hero fires them again.
    Stop();
}

}  // namespace Gorvane::Unit::MainHero
