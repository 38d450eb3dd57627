/*
 * Moves an enemy to and fro in legs, with missiles dropped along the way. Activate picks the leg's
 * target and starts the drop loop, Update notices the arrival and turns the direction round, and
 * Rest waits before it calls Activate for the next leg.
 */
#include "game/enemies/abilities/Escape.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/abilities/SpiderMissle.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

// Where the object stands now becomes the home end of the shuttle, so this must run before the
// first Activate.
void Escape::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
    _startPosition = transform().position();
    _toEscape = true;
    _agent = enemy ? enemy->GetComponent<engine::NavMeshAgent>() : nullptr;
    // A point carried along under the enemy would never be reached.
    if (_escapePoint && enemy && _escapePoint->IsChildOf(enemy->transform())) _escapePoint->SetParent(nullptr, true);
}

void Escape::Activate() {
    _diactivate = false;
    _targetPoint = _toEscape && _escapePoint ? _escapePoint->position() : _startPosition;
    if (!_agent || !_agent->SetDestination(_targetPoint)) {
        // Nothing would carry it there: running and dropping without end is worse than standing.
        if (!_warned)
            engine::Debug::LogWarning("{}: no navigation agent takes it to its escape point, it stays put",
                                      name());
        _warned = true;
        // With this flag down Update sees no arrival, so no further leg follows until Activate is
        // called again.
        _run = false;
        return;
    }
    _agent->Resume();
    _run = true;
    _spawn = true;
    if (!gameObject().activeInHierarchy()) return;
    // An earlier loop may still be in its wait; with _spawn raised again it would carry on beside
    // the new one and double the drops.
    StopCoroutine(_drop);
    _drop = StartCoroutine(Drop());
}

void Escape::Update() {
    // Arrival is a radius, not an exact match: at 0.8 units the leg is over, at 1.2 it goes on.
    if (!_run || engine::Distance(transform().position(), _targetPoint) > kArrival) return;
    // Lowered at once, so the next frames within the radius do not start more rests.
    _run = false;
    _toEscape = !_toEscape;
    StartCoroutine(Rest());
}

engine::Routine Escape::Drop() {
    // The wait comes first, so nothing falls at the very start of a run. The flag is tested after
    // the drop, so a loop caught waiting when the run ends may still drop one more.
    do {
        co_await Quarn::Utils::Yielders::Get(engine::Random::Range(_minTimeValue, _maxTimeValue));
        if (const engine::Ptr<SpiderMissle> missle = TakeMissle()) {
            missle->SetLifeTime(engine::Random::Range(_minValue, _maxValue));
            missle->SetTargte(_spawnPoint, _missleDamage);
        }
    } while (_spawn);
}

engine::Routine Escape::Rest() {
    _spawn = false;
    co_await Quarn::Utils::Yielders::Get(kRest);
    if (!(_toEscape && _diactivate)) Activate();
}

// A missile that is off the scene is used again; only when none is free does the list grow by one.
engine::Ptr<SpiderMissle> Escape::TakeMissle() {
    if (auto free = LastFree(_missles, [](const SpiderMissle& m) { return !m.OnScene(); })) {
        if (_spawnPoint) free->transform().SetPosition(_spawnPoint->position());
        return free;
    }
    if (!_missle) return {};
    const engine::Vector3 at = _spawnPoint ? _spawnPoint->position() : transform().position();
    auto missle = engine::Instantiate(_missle, at, engine::Quaternion{1, 0, 0, 0});
    if (!missle) return {};
    missle->Init(_spawnPoint);
    _missles.push_back(missle);
    return missle;
}

}  // namespace Gorvane::Unit::Characters::Spell
