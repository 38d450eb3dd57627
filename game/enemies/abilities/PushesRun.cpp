/*
 * Aims a line, waits, then drives the enemy's body to a fixed end point. Activate starts the
 * AimAndCharge coroutine, which sets _pushing; from then on Update moves the body and calls
 * StopCharge on arrival or timeout. StopCharge reports the finished attack to the enemy's
 * behaviour. The _pushing flag also makes a newly activated aim wait for the running charge.
 */
#include "game/enemies/abilities/PushesRun.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/DamageSphere.h"
#include "game/enemies/abilities/Rotater.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

namespace {
constexpr engine::Color kHidden{1, 1, 1, 0};
constexpr engine::Color kAiming{1, 0.05f, 0.1f, 0.9f};
constexpr const char* kColorProperty = "_BaseColor";
}  // namespace

void PushesRun::Init(engine::Ptr<Enemy> enemy) {
    _enemy = enemy;
    if (_lineRenderer) {
        // Both points must exist before AimAndCharge sets positions 0 and 1.
        _lineRenderer->SetPositionCount(2);
        _lineRenderer->SetPosition(0, {10, 10, 10});
        _lineRenderer->SetPosition(1, {10, 10, 10});
    }
    SetLineColor(kHidden);
    if (damageSphere) damageSphere->SetDamageValue(_damage);
}

void PushesRun::Activate() {
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(AimAndCharge());
}

void PushesRun::Diactivate() {
    _activate = false;
    // An aim not yet turned into a charge ends here, so it can no longer set _pushing later.
    StopAllCoroutines();
    StopCharge();
}

void PushesRun::OnEnemyDeath() {
    if (_fx) _fx->Stop();
    Diactivate();
    SetLineColor(kHidden);
    // Must follow Diactivate, whose Stop starts a turn back to rest; this kills that tween and
    // leaves the model as it is.
    if (_rotater) _rotater->HardStop();
    if (_enemy) engine::KillTweens(_enemy->transform());
    _pushing = false;
}

// Casts a ray ahead and returns the obstacle's hit point or, with nothing in reach, the point at
// full length. From the origin facing +z, a wall at 12 gives (0, 0.5, 12) and open ground gives
// (0, 0.5, 40).
engine::Vector3 PushesRun::AimEnd() const {
    const engine::Transform& from = _attackPoint ? *_attackPoint : transform();
    const engine::Vector3 origin = from.position() + engine::Vec3::up * kAimLift;
    const engine::Vector3 direction = from.forward();
    engine::RaycastHit hit;
    engine::Vector3 end = engine::Physics::Raycast(origin, direction, hit, _attackLenght, _obstaclesMask)
                              ? hit.point
                              : origin + direction * _attackLenght;
    end.y = kAimHeight;
    return end;
}

void PushesRun::Update() {
    // The line and its marker lie flat whatever way the enemy turns.
    transform().SetRotation(engine::Euler(90, 0, 0));
    if (!_pushing || !_enemy) return;
    engine::Transform& body = _enemy->transform();
    // At 50 units per second, a 0.02 s frame moves the body by 1 unit at most; MoveTowards does
    // not overshoot the end.
    body.SetPosition(engine::MoveTowards(body.position(), _endPoint, _pushingSpeed * engine::Time::deltaTime()));
    _attackTimer -= engine::Time::deltaTime();
    // Arrival is measured with the body's x scale, so a larger enemy stops farther from the point.
    // The timer ends a charge that never gets there.
    if (engine::Distance(body.position(), _endPoint) <= body.localScale().x || _attackTimer <= 0) StopCharge();
}

engine::Routine PushesRun::AimAndCharge() {
    while (_pushing) co_await engine::NextFrame{};
    const engine::Transform& from = _attackPoint ? *_attackPoint : transform();
    const engine::Vector3 start{from.position().x, kLineHeight, from.position().z};
    // Taken once before the loop, so that a _targetingTime of zero still leaves a valid end.
    engine::Vector3 end = AimEnd();
    if (_lineRenderer) {
        _lineRenderer->SetPosition(0, start);
        _lineRenderer->SetPosition(1, start);
    }
    SetLineColor(kAiming);
    for (float elapsed = 0; elapsed < _targetingTime; elapsed += engine::Time::deltaTime()) {
        // The enemy keeps turning to the hero: the aim follows it.
        end = AimEnd();
        if (_lineRenderer)
            _lineRenderer->SetPosition(1, engine::Lerp(start, end, engine::Mathf::Clamp01(elapsed / _targetingTime)));
        co_await engine::NextFrame{};
    }
    if (_fx) _fx->Play();
    co_await Quarn::Utils::Yielders::Get(_delayBeforeAttack);
    // The end comes from the last aiming frame: turning during the delay does not change where the
    // charge goes.
    _endPoint = end;
    SetAttackBool(true);
    _pushing = true;
    _attackTimer = _stopAttackTime;
    if (_rotater) _rotater->Activate();
    SetLineColor(kHidden);
}

void PushesRun::StopCharge() {
    // Read before the flag is cleared, since it decides whether an attack is reported. The report
    // comes last, so a behaviour that reacts to it finds the charge already over.
    const bool charged = _pushing;
    SetAttackBool(false);
    if (_fx) _fx->Stop();
    _pushing = false;
    if (_rotater) _rotater->Stop();
    // Only a charge that ran is an attack the behaviour may follow up.
    if (!charged || !_enemy) return;
    if (const engine::Ptr<AEnemyBehav> behaviour = _enemy->EnemyBehav()) behaviour->OnCompletedAttack();
}

void PushesRun::SetLineColor(const engine::Color& color) {
    if (!_lineRenderer) return;
    if (const engine::Ptr<engine::Material> material = _lineRenderer->material())
        material->SetColor(kColorProperty, color);
}

void PushesRun::SetAttackBool(bool value) {
    if (const engine::Ptr<engine::Animator> animator = _enemy ? _enemy->Animator() : nullptr)
        animator->SetBool("attack_bool", value);
}

}  // namespace Gorvane::Unit::Characters::Spell
