/*
 * Runs the attack as a chain of coroutines. OnWarning starts Warning, which ends by firing the
 * attack trigger and setting _ready; Activate uses up _ready to start Crack; OnEvent queues
 * NextWarning, which calls OnWarning again. _activate stays true while a crack runs, and
 * Diactivate waits for that through StopAfterCrack. Warning and Crack share the _ends, _from and
 * _to buffers, which works because the flags and StopAllCoroutines keep the two from running
 * together.
 */
#include "game/enemies/abilities/BreakingFloor.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderers.h"
#include "engine/routine/Routine.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/BreakingFloorAttackPoint.h"
#include "game/enemies/abilities/BreakingFloorFX.h"
#include "game/enemies/abilities/DamageTrigger.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

namespace {

void SetPoint(const engine::Ptr<engine::LineRenderer>& line, int index, const engine::Vector3& p) {
    if (!line) return;
    // Both ends must exist before either is set, as callers write index 0 and index 1 separately.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(index, p);
}

engine::Vector3 GetPoint(const engine::Ptr<engine::LineRenderer>& line, int index) {
    return line && line->positionCount() > index ? line->GetPosition(index) : engine::Vec3::zero;
}

void ClearVolume(BreakingFloorAttackPoint& point) {
    if (const auto& volume = point.DamageTrigger()) {
        volume->Diactivate();
        volume->Reset();
    }
}

}  // namespace

void BreakingFloor::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
    // The ability's own x scale stands for its whole scale and is handed to the points for their
    // damage volumes.
    const float ratio = transform().localScale().x;
    for (const auto& point : _attackPoint) {
        if (!point) continue;
        point->Init(ratio);
        if (point->DamageTrigger()) point->DamageTrigger()->SetDamageValue(_damageValue);
    }
}

void BreakingFloor::SetNewDamageValue(float damageValue) {
    // Kept as the value too, so the set-up that follows a split keeps the generation's damage.
    _damageValue = damageValue;
    for (const auto& point : _attackPoint)
        if (point && point->DamageTrigger()) point->DamageTrigger()->SetDamageValue(damageValue);
}

void BreakingFloor::OnWarning() {
    SetRun(false);
    // Ends whatever is still pending: an older warning, a running crack, a queued NextWarning, or
    // a StopAfterCrack that would otherwise shut the new warning down.
    StopAllCoroutines();
    _ready = false;
    if (_activate) {
        // A crack cut short leaves nothing on the floor.
        _activate = false;
        for (const auto& point : _attackPoint) {
            if (!point) continue;
            point->Reset();
            ClearVolume(*point);
        }
    }
    Run(Warning());
}

void BreakingFloor::Activate() {
    const auto& controller = _enemy ? _enemy->BehaviourController() : nullptr;
    // _ready is set only at the end of Warning, so an event that arrives early, or a second one
    // from the same clip, starts nothing.
    if (!controller || !controller->IsActivate() || !_ready || _activate) return;
    // Must come before the flags change: Run drops the routine on an inactive object, and
    // _activate would then stay set with no Crack to clear it.
    if (!gameObject().activeInHierarchy()) return;
    _ready = false;
    _activate = true;
    Run(Crack());
}

void BreakingFloor::OnEvent() {
    // Undoes the Looking(false) that Warning made to hold the aim.
    Looking(true);
    for (const auto& point : _attackPoint)
        if (point) ClearVolume(*point);
    Run(NextWarning());
}

void BreakingFloor::Diactivate() {
    // Without a crack the points are cleared at once; a running crack clears its own when it
    // finishes.
    if (!_activate)
        for (const auto& point : _attackPoint)
            if (point) point->Reset();
    Run(StopAfterCrack());
}

// Replaces the base version, which would call Diactivate and so start StopAfterCrack. Clearing
// _activate also releases a StopAfterCrack that is already waiting.
void BreakingFloor::HardReset() {
    _activate = false;
    _ready = false;
    SetRun(false);
}

void BreakingFloor::OnEnemyDeath() {
    for (const auto& point : _attackPoint)
        if (point) ClearVolume(*point);
}

engine::Vector3 BreakingFloor::EndPoint(const BreakingFloorAttackPoint& point) const {
    const engine::Transform& t = point.transform();
    const engine::Vector3 origin = t.position();
    const engine::Vector3 direction = t.forward();
    engine::RaycastHit hit;
    // Only solid obstacles stop a line, not the sensors around them.
    if (engine::Physics::Raycast(origin, direction, hit, _lineLenght, _obstaclesMask,
                                 engine::QueryTriggerInteraction::Ignore))
        return hit.point;
    return origin + direction * _lineLenght;
}

engine::Routine BreakingFloor::Warning() {
    co_await Quarn::Utils::Yielders::Get(kWarningLead);
    Looking(false);
    const std::size_t n = _attackPoint.size();
    // The buffers run parallel to _attackPoint; an empty point keeps its slot unused so that the
    // indices still match.
    _ends.resize(n);
    _from.resize(n);
    _to.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!_attackPoint[i]) continue;
        _ends[i] = EndPoint(*_attackPoint[i]);
        SetPoint(_attackPoint[i]->Indicator(), 0, _attackPoint[i]->transform().position());
    }
    // A duration of 0 skips the loop, so the division below never sees zero.
    for (float elapsed = 0; elapsed < _indicatorFillingIn; elapsed += engine::Time::deltaTime()) {
        const float t = engine::Mathf::Clamp01(elapsed / _indicatorFillingIn);
        for (std::size_t i = 0; i < n; ++i)
            if (const auto& point = _attackPoint[i])
                SetPoint(point->Indicator(), 1, engine::Lerp(point->transform().position(), _ends[i], t));
        co_await engine::NextFrame{};
    }
    co_await Quarn::Utils::Yielders::Get(_delayBeforeOut);
    for (std::size_t i = 0; i < n; ++i) {
        if (!_attackPoint[i]) continue;
        // Read back from the line instead of taken from _ends: the loop leaves before t reaches 1,
        // so the drawn tip can be a little short, and withdrawing from the real one avoids a jump.
        _from[i] = GetPoint(_attackPoint[i]->Indicator(), 0);
        _to[i] = GetPoint(_attackPoint[i]->Indicator(), 1);
    }
    // It withdraws towards its far end.
    for (float elapsed = 0; elapsed < _indicatorFillingOut; elapsed += engine::Time::deltaTime()) {
        const float t = engine::Mathf::Clamp01(elapsed / _indicatorFillingOut);
        for (std::size_t i = 0; i < n; ++i)
            if (const auto& point = _attackPoint[i]) SetPoint(point->Indicator(), 0, engine::Lerp(_from[i], _to[i], t));
        co_await engine::NextFrame{};
    }
    for (const auto& point : _attackPoint) {
        if (!point) continue;
        SetPoint(point->Indicator(), 0, engine::Vec3::zero);
        SetPoint(point->Indicator(), 1, engine::Vec3::zero);
    }
    co_await Quarn::Utils::Yielders::Get(_attackDelay);
    SetTrigger("attack");
    // From here on the clip's Activate event is accepted.
    _ready = true;
}

engine::Routine BreakingFloor::Crack() {
    const std::size_t n = _attackPoint.size();
    _ends.resize(n);
    _from.resize(n);
    _to.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& point = _attackPoint[i];
        if (!point) continue;
        // Worked out afresh, since the enemy or an obstacle may have moved after the warning was
        // drawn.
        _ends[i] = EndPoint(*point);
        SetPoint(point->Line(), 0, point->transform().position());
        if (point->FX()) point->FX()->Show();
        // Paired with SetIgnore(true) at the end of the crack; a crack cut short goes through
        // ClearVolume instead.
        if (point->DamageTrigger()) point->DamageTrigger()->SetIgnore(false);
    }
    for (float elapsed = 0; elapsed < kCrackPhase; elapsed += engine::Time::deltaTime()) {
        const float t = engine::Mathf::Clamp01(elapsed / kCrackPhase);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& point = _attackPoint[i];
            if (!point) continue;
            const engine::Vector3 start = point->transform().position();
            const engine::Vector3 tip = engine::Lerp(start, _ends[i], t);
            SetPoint(point->Line(), 1, tip);
            if (point->FX()) point->FX()->transform().SetPosition(tip);
            // The volume's size follows the drawn length, so it grows with the tip.
            if (point->DamageTrigger()) point->DamageTrigger()->SetSize(engine::Distance(start, tip));
        }
        co_await engine::NextFrame{};
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!_attackPoint[i]) continue;
        _from[i] = GetPoint(_attackPoint[i]->Line(), 0);
        _to[i] = GetPoint(_attackPoint[i]->Line(), 1);
    }
    for (float elapsed = 0; elapsed < kCrackPhase; elapsed += engine::Time::deltaTime()) {
        const float t = engine::Mathf::Clamp01(elapsed / kCrackPhase);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& point = _attackPoint[i];
            if (!point) continue;
            const engine::Vector3 start = engine::Lerp(_from[i], _to[i], t);
            SetPoint(point->Line(), 0, start);
            if (const auto& volume = point->DamageTrigger()) {
                volume->SetSize(engine::Distance(start, _to[i]));
                volume->SetPosition(start);
            }
        }
        co_await engine::NextFrame{};
    }
    for (const auto& point : _attackPoint) {
        if (!point) continue;
        SetPoint(point->Line(), 0, engine::Vec3::zero);
        SetPoint(point->Line(), 1, engine::Vec3::zero);
        if (const auto& volume = point->DamageTrigger()) {
            volume->SetIgnore(true);
            volume->Reset();
        }
        if (point->FX()) point->FX()->Hide();
    }
    co_await Quarn::Utils::Yielders::Get(kCrackRest);
    // Cleared only after the rest, about 1.15 s after the crack began; until then a new Activate
    // is refused and StopAfterCrack keeps waiting.
    _activate = false;
}

engine::Routine BreakingFloor::NextWarning() {
    co_await Quarn::Utils::Yielders::Get(_newAttackDelay);
    OnWarning();
}

engine::Routine BreakingFloor::StopAfterCrack() {
    // A running crack is let finish.
    while (_activate)
        co_await engine::NextFrame{};
    _ready = false;
    SetRun(true);
    // Comes last because it covers this routine too. It also ends a warning in progress or a
    // queued NextWarning, so the chain rests until OnWarning is called again.
    StopAllCoroutines();
}

void BreakingFloor::Run(engine::Routine routine) {
    // On an inactive object the routine is dropped without notice, so callers cannot count on it
    // having started.
    if (gameObject().activeInHierarchy()) StartCoroutine(std::move(routine));
}

void BreakingFloor::SetRun(bool run) {
    if (_enemy && _enemy->Animator()) _enemy->Animator()->SetBool("run", run);
}

void BreakingFloor::SetTrigger(const char* trigger) {
    if (_enemy && _enemy->Animator()) _enemy->Animator()->SetTrigger(trigger);
}

void BreakingFloor::Looking(bool look) {
    if (_enemy && _enemy->BehaviourController()) _enemy->BehaviourController()->Looking(look);
}

}  // namespace Gorvane::Unit::Characters::Spell
