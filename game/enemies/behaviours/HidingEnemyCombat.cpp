/*
 * Runs the turret as a loop between timed routines and the model's animation. A routine waits and
 * sets the Attack trigger; the animation's shot event then fires the muzzles and picks the next
 * routine: another shot, a new series or hiding. Hiding ends with a move to the next point and a
 * fresh attack. One routine handle drives the loop, and missiles are reused from a pool that lists
 * flying and waiting ones alike.
 */
#include "game/enemies/behaviours/HidingEnemyCombat.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/TargetCircle.h"
#include "game/enemies/abilities/LaserMissle.h"
#include "game/enemies/behaviours/HidingEnemyPoint.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

void HidingEnemyCombat::Init(engine::Ptr<Enemy> enemy) {
    AEnemyBehav::Init(enemy);
    if (enemy && enemy->BehaviourController()) enemy->BehaviourController()->Looking(false);
    // A second set-up keeps the missiles it made.
    std::erase_if(_misslePool, [](const engine::Ptr<Spell::LaserMissle>& m) { return !m; });
    // With 4 wanted and 1 kept, three more are made. A failed copy has to end the loop, since the
    // pool would never reach its size.
    while (_originMissle && static_cast<int>(_misslePool.size()) < _misslesAhead) {
        const engine::Ptr<Spell::LaserMissle> made = MakeMissle();
        if (!made) break;
        ReturnMissle(made);
    }
}

void HidingEnemyCombat::StartBehav(engine::Ptr<MainHero::PlayerHero> hero) {
    _hero = hero;
    // A Spawn trigger still pending from before the fight must not play later.
    if (m_enemy && m_enemy->Animator()) m_enemy->Animator()->ResetTrigger("Spawn");
    _activeHidingPoints.clear();
    for (const auto& point : _hidingPoints) {
        if (!point || !point->isActiveAndEnabled()) continue;
        _activeHidingPoints.push_back(point);
        // Points are detached with their world place kept, so one that was a child of the turret
        // does not move along when it jumps.
        point->transform().SetParent(nullptr, true);
    }
    Run(FirstAttack());
}

void HidingEnemyCombat::StartFollow() {
    _contact.OnLeave();
}

// Contact damage opens when following stops and closes when it starts again.
void HidingEnemyCombat::StopFollow() {
    _contact.OnEnter(_hero, _collisionDamage, _ignorePlayerDuration);
}

void HidingEnemyCombat::OnAnimationEvent() {
    // A shot event that comes while hidden or before the fight belongs to no series.
    if (_isHide || !_hero) return;
    Shot();
    // With 3 shots a series and 2 series before hiding, events 1 and 2 wait the short delay, event
    // 3 waits the cooldown and starts series two, events 4 and 5 wait the short delay again, and
    // event 6 hides.
    ++_currentSeriesOfShots;
    if (_currentSeriesOfShots < _seriesOfShots) {
        Run(NextShot(_delayBeforeShot, false));
    } else if (_currentNumberOfShotsBeforeHidding + 1 < _numberOfShotsBeforeHiding) {
        Run(NextShot(_coolDown, true));
    } else {
        _currentSeriesOfShots = 0;
        Run(Hide());
    }
}

void HidingEnemyCombat::ReturnMissle(engine::Ptr<Spell::LaserMissle> missle) {
    if (!missle) return;
    engine::Transform& t = missle->transform();
    // The missile stays listed in the pool; only its flight state tells TakeMissle that it is
    // free.
    missle->gameObject().SetActive(false);
    t.SetParent(Home(), false);
    t.SetLocalPosition(engine::Vec3::zero);
    t.SetLocalRotation(engine::kIdentity);
}

void HidingEnemyCombat::Update() {
    if (_hero && !_isHide && _rotationModel) _rotationModel->LookAt(_hero->transform().position());
}

engine::Routine HidingEnemyCombat::FirstAttack() {
    co_await Quarn::Utils::Yielders::Get(_startAttackDelay);
    Attack();
}

engine::Routine HidingEnemyCombat::NextShot(float delay, bool nextSeries) {
    co_await Quarn::Utils::Yielders::Get(delay);
    // The counters change after the wait, so a routine replaced while waiting leaves them
    // untouched.
    if (nextSeries) {
        _currentSeriesOfShots = 0;
        ++_currentNumberOfShotsBeforeHidding;
    }
    Attack();
}

engine::Routine HidingEnemyCombat::Hide() {
    _currentNumberOfShotsBeforeHidding = 0;
    // Set before the wait, this makes late shot events do nothing and stops the model from aiming
    // while hidden.
    _isHide = true;
    if (_collider) _collider->SetEnabled(false);
    const engine::Ptr<engine::Animator> animator = m_enemy ? m_enemy->Animator() : nullptr;
    if (animator) animator->SetTrigger("Hide");
    const bool boss = m_enemy && m_enemy->IsBoss();
    if (m_enemy && !boss) m_enemy->HideProgressBar(true);
    if (m_enemy && m_enemy->TargetCircle()) m_enemy->TargetCircle()->Enable(false);
    co_await Quarn::Utils::Yielders::Get(_hidingDurtion);

    _isHide = false;
    if (!_activeHidingPoints.empty()) {
        // Three points are visited as 0, 1, 2, 0. The modulo also keeps a saved index in range
        // when a new start leaves fewer active points.
        const auto index = static_cast<std::size_t>(_currentIndexHiddingPoint) % _activeHidingPoints.size();
        if (const auto& point = _activeHidingPoints[index]; point && m_enemy) PopUpAt(point->transform().position());
        _currentIndexHiddingPoint = static_cast<int>((index + 1) % _activeHidingPoints.size());
    }
    // The collider comes back after the move, so the body is not solid again at its old place.
    if (_collider) _collider->SetEnabled(true);
    if (animator) animator->SetTrigger("Spawn");
    if (m_enemy && !boss) m_enemy->HideProgressBar(false);
    if (m_enemy && m_enemy->TargetCircle()) m_enemy->TargetCircle()->Enable(true);
    co_await Quarn::Utils::Yielders::Get(_startAttackDelay);
    Attack();
}

void HidingEnemyCombat::PopUpAt(const engine::Vector3& at) {
    // The body is placed, not moved: a kinematic body moved through the transform sweeps the whole jump
    // in one physics step and throws whatever stands at the new point, the hero included.
    if (const auto body = m_enemy->GetComponent<engine::Rigidbody>())
        body->SetPosition(at);
    else
        m_enemy->transform().SetPosition(at);
}

void HidingEnemyCombat::Run(engine::Routine routine) {
    if (!gameObject().activeInHierarchy()) return;
    // Stopping the previous routine keeps a single chain of attacks; two would fire and count
    // shots side by side.
    StopCoroutine(_loop);
    _loop = StartCoroutine(std::move(routine));
}

void HidingEnemyCombat::Shot() {
    if (_bulletSpawnPoints.empty()) {
        engine::Debug::LogWarning("HidingEnemyCombat '{}': no muzzle to fire from", name());
        return;
    }
    for (const auto& muzzle : _bulletSpawnPoints) {
        if (!muzzle) continue;
        const engine::Ptr<Spell::LaserMissle> missle = TakeMissle();
        // Without a missile for this muzzle, the remaining ones would get none either.
        if (!missle) return;
        missle->gameObject().SetActive(true);
        engine::Transform& t = missle->transform();
        t.SetParent(muzzle, false);
        t.SetLocalPosition(engine::Vec3::zero);
        t.SetLocalRotation(engine::kIdentity);
        t.SetLocalScale(engine::Vec3::zero);
        missle->Shot(_bulletScale);
    }
}

engine::Ptr<Spell::LaserMissle> HidingEnemyCombat::TakeMissle() {
    // Searches from the newest missile back. When all are flying, a new one is made, so the pool
    // grows to the most ever needed at once and _misslesAhead is no upper limit.
    for (auto it = _misslePool.rbegin(); it != _misslePool.rend(); ++it)
        if (*it && !(*it)->OnScene()) return *it;
    if (!_originMissle) {
        engine::Debug::LogWarning("HidingEnemyCombat '{}': no missile template", name());
        return {};
    }
    return MakeMissle();
}

engine::Ptr<Spell::LaserMissle> HidingEnemyCombat::MakeMissle() {
    const engine::Ptr<Spell::LaserMissle> made = engine::Instantiate(_originMissle, Home());
    if (!made) return {};
    made->Init(engine::Ptr<HidingEnemyCombat>(this));
    _misslePool.push_back(made);
    return made;
}

void HidingEnemyCombat::Attack() {
    // This only starts the animation; the missiles leave when its shot event reaches
    // OnAnimationEvent.
    if (m_enemy && m_enemy->Animator()) m_enemy->Animator()->SetTrigger("Attack");
}

engine::Ptr<engine::Transform> HidingEnemyCombat::Home() const {
    // Waiting missiles rest at the first muzzle, or at the turret itself when it has none.
    return _bulletSpawnPoints.empty() ? engine::Ptr<engine::Transform>(&transform()) : _bulletSpawnPoints.front();
}

}  // namespace Gorvane::Unit::Characters
