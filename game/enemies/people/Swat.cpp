/*
 * Runs a soldier who patrols, shoots at the hero and can be eaten. Awake prepares the bullets and
 * the states, FixedUpdate drives the current state, and Activate, PlayerEscape and Death turn
 * outside events into calls on it. NextPatrolTarget supplies the patrol steps, moving back and
 * forth over path points or look rotations. Beside the state machine, a coroutine started by the
 * trigger offers the soldier to a free tentacle, and the hero's exit cancels it.
 */
#include "game/enemies/people/Swat.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/SoldierBullets.h"
#include "game/enemies/people/EmojiCharacter.h"
#include "game/enemies/people/behaviours/SwatStates.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/level/settings/LevelMarkers.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

// Holds one instance of each state and the moves allowed between them. After a shot the soldier
// cannot go straight back to idle: the way leads through find, which either returns to shot or
// gives up to idle. Each state but death lists death, so the soldier can be eaten at any point.
struct Swat::States {
    explicit States(Swat& swat) : idle(swat), run(swat), shot(swat), find(swat), death(swat) {
        idle.SetAvailableStates({&run, &shot, &death});
        run.SetAvailableStates({&idle, &shot, &death});
        shot.SetAvailableStates({&find, &death});
        find.SetAvailableStates({&shot, &idle, &death});
    }
    Characters::Behaviours::Idle idle;
    Characters::Behaviours::Run run;
    Characters::Behaviours::Shot shot;
    Characters::Behaviours::Find find;
    Characters::Behaviours::Death death;
};

Swat::Swat() = default;
Swat::~Swat() = default;

void Swat::Awake() {
    OtherCharacter::Awake();
    _agent = GetComponent<engine::NavMeshAgent>();
    // The path stays where it was laid out while the soldier walks it; it goes with the level.
    const engine::Ptr<engine::Transform> level = transform().parent();
    for (const auto& point : _path)
        if (point && point->transform().IsChildOf(transform())) point->transform().SetParent(level, true);

    // A static soldier turns through its look points and a walking one goes along its path, so
    // only the list in use is counted. One entry would leave nothing to alternate with.
    const std::size_t entries = _isStatic ? _lookPoints.size() : _path.size();
    _canPatrol = entries >= 2;
    if (!_canPatrol)
        engine::Debug::LogWarning(
            "Swat '{}': a {} needs at least two entries, it has {}; the soldier stands still", name(),
            _isStatic ? "look list" : "path", entries);
    if (!_isStatic && !_agent)
        engine::Debug::LogWarning("Swat '{}': no navigation agent, the soldier can not walk", name());
    if (!_originBullet)
        engine::Debug::LogWarning("Swat '{}': no bullet template, the soldier can not shoot", name());
    MakeSoldierBullets(_spareBullets, _bulletsPool, _originBullet, _bulletSpawn ? *_bulletSpawn : transform(),
                       *this, _bulletsAhead);

    _states = std::make_unique<States>(*this);
    // The first state is made current directly: there is no old one to leave.
    _currentState = &_states->idle;
    _currentState->Enable();
}

void Swat::FixedUpdate() {
    if (_currentState) _currentState->OnFrameUpdate();
}

void Swat::Activate(const engine::Ptr<AUnit>& unit) {
    const auto hero = engine::PtrCast<MainHero::PlayerHero>(unit);
    // A unit that is not the hero, a repeat within the activation lock and a dead soldier are all
    // dropped here, before the emoji or the state is touched.
    if (!hero || _isActivate || IsDead()) return;
    if (_emoji) _emoji->Show(kActivationEmoji);
    OtherCharacter::Activate(unit);
    // Stored before the state is told, because Shot passes _playerHero on with the bullet.
    _playerHero = hero;
    if (_currentState) _currentState->OnPlayerShot(hero);
    _isActivate = true;
    StartCoroutine(ReleaseActivation());
}

engine::Routine Swat::ReleaseActivation() {
    co_await Quarn::Utils::Yielders::Get(kActivationLock);
    _isActivate = false;
}

void Swat::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    // One search at a time: a second collider entering while the routine runs must not start
    // another.
    if (!other || _tentacleSearch.IsRunning()) return;
    if (const auto hero = other->GetComponent<MainHero::PlayerHero>()) _tentacleSearch = StartCoroutine(SearchTentacle(hero));
}

void Swat::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (!other || !other->GetComponent<MainHero::PlayerHero>()) return;
    if (_tentacleSearch.IsRunning()) StopCoroutine(_tentacleSearch);
    // Clearing both the handle and the tentacle makes the next entry start afresh; a tentacle kept
    // here would be given the soldier at once, without asking whether it is free.
    _tentacleSearch = {};
    _tentacle = nullptr;
}

// The hero is taken by value because the routine outlives the call that started it. A tentacle
// found in one pass gets its target only in the next, a frame later, so an exit between the two
// still cancels the grab.
engine::Routine Swat::SearchTentacle(engine::Ptr<MainHero::PlayerHero> hero) {
    while (true) {
        if (const engine::Ptr<MainHero::Tentacle::Tentacle> tentacle = _tentacle) {
            tentacle->SetHardTarget(this);
            co_return;
        }
        // All tentacles busy: ask again in the next frame.
        const auto manager = hero ? hero->TentaclesManager() : nullptr;
        _tentacle = manager ? manager->GetFreeTentacles() : nullptr;
        co_await engine::NextFrame{};
    }
}

void Swat::PlayerEscape(const engine::Ptr<MainHero::PlayerHero>& hero) {
    if (!hero || !_currentState) return;
    _currentState->OnPlayerEscape(engine::Ptr<engine::Transform>(&hero->transform()));
}

void Swat::Death() {
    if (IsDead()) return;
    OtherCharacter::Death();
    if (_currentState) _currentState->OnPlayerEat();
}

void Swat::Shot() {
    const auto bullet = TakeBullet();
    if (!bullet) return;
    FireSoldierBullet(*bullet, _bulletSpawn ? *_bulletSpawn : transform(), _playerHero);
}

engine::Ptr<Characters::Bullet> Swat::TakeBullet() {
    return TakeSoldierBullet(_bulletsPool, _originBullet, _bulletSpawn ? *_bulletSpawn : transform(), *this,
                             &_spareBullets);
}

void Swat::ReturnToPool(const engine::Ptr<Characters::Bullet>& bullet) {
    // Returning a bullet only switches its object off; no list changes here.
    if (bullet) bullet->gameObject().SetActive(false);
}

// Advances the patrol by one entry and turns round at either end without repeating it. With three
// entries, starting at 0 with _toEnd true, the results are 1, 2, 1, 0, 1. Fewer than two entries
// give 0, which is why callers test for an empty list before indexing.
int Swat::NextIndex() {
    const int count = static_cast<int>(_isStatic ? _lookPoints.size() : _path.size());
    if (count < 2) return 0;
    // Pulls a stored index that lies outside the list back into range before stepping from it.
    int i = std::clamp(_currentIndexPoint, 0, count - 1);
    if (_toEnd) {
        if (i + 1 > count - 1) {
            _toEnd = false;
            --i;
        } else {
            ++i;
        }
    } else {
        if (i - 1 < 0) {
            _toEnd = true;
            ++i;
        } else {
            --i;
        }
    }
    _currentIndexPoint = i;
    return i;
}

engine::Vector3 Swat::NextPathPoint() {
    if (_path.empty()) return transform().position();
    const auto& point = _path[static_cast<std::size_t>(NextIndex())];
    // An empty slot in the path yields the soldier's own position, though the index has already
    // moved on.
    return point ? point->transform().position() : transform().position();
}

engine::Vector3 Swat::NextLookRotation() {
    if (_lookPoints.empty()) return transform().localEulerAngles();
    return _lookPoints[static_cast<std::size_t>(NextIndex())];
}

// Each call advances the patrol, so call it once per step and keep the result. The reference
// points to a member that the next call overwrites. The vector holds Euler angles for a static
// soldier and a world position for a walking one.
const engine::Vector3& Swat::NextPatrolTarget() {
    _patrolTarget = _isStatic ? NextLookRotation() : NextPathPoint();
    return _patrolTarget;
}

bool Swat::IsDead() const {
    // Before Awake has built the states this is false, so callers need no check of their own.
    return _states && _currentState == &_states->death;
}

bool Swat::IsShooting() const {
    return _states && _currentState == &_states->shot;
}

}  // namespace Gorvane::Unit::Characters
