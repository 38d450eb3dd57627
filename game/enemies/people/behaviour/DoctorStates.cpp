/*
 * Runs the doctor's behaviour as a state machine in which each state reacts to events and frame
 * updates and hands over with GotoState. The usual round is Idle, Run when the hero comes near,
 * ReturnToStart when the flight ends, then Idle again. The states that move take their destination
 * and agent speed from a Pack built by Move and read back by ReadMove. An obstacle leads to
 * PermonentDeath and being eaten to Death, where the object is switched off.
 */
#include "game/enemies/people/behaviour/DoctorStates.h"

#include <any>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "foundation/observer/Pack.h"
#include "game/enemies/people/CharacterProvider.h"
#include "game/enemies/people/Doctor.h"
#include "game/enemies/people/EmojiCharacter.h"

namespace Gorvane::Unit::Characters::Behaviour {

using Tolvic::Observer::Pack;

namespace {
// A flight or a walk home: (point, agent speed).
Pack Move(const engine::Vector3& point, float speed) {
    return Pack{std::any(point), std::any(speed)};
}
// Writes the outputs only when both values are found, so a caller's preset speed survives a
// message without them.
bool ReadMove(const Pack& data, engine::Vector3& point, float& speed) {
    const auto* p = data.Get<engine::Vector3>(0);
    const auto* s = data.Get<float>(1);
    if (!p || !s) return false;
    point = *p;
    speed = *s;
    return true;
}
}  // namespace

void Abase_doctor::OnObstacleDeath() {
    GotoState<PermonentDeath>();
}

void Abase_doctor::SetAnimationFlag(bool value) {
    if (AnimName.empty()) return;
    const auto& provider = StateOwner().CharacterProvider();
    if (!provider || !provider->Animator()) return;
    provider->Animator()->SetBool(AnimName, value);
}

// --- Idle ---

void Idle::OnTargetPos(const engine::Vector3& position) {
    GotoState<Run>(Move(position, StateOwner().DoctorData().MaxEscapeSpeed));
}

void Idle::OnPlayerEat() {
    GotoState<Death>();
}

// --- Run ---

void Run::Enabled(const Pack& data) {
    Abase_doctor::Enabled(data);
    Doctor& doctor = StateOwner();
    const auto& tuning = doctor.DoctorData();
    _agent = doctor.Agent();
    _timer = tuning.MaxSpeedTime;
    _speedReductionRate = tuning.SpeedReductionRate;
    _returnTimer = tuning.ReturnTime;
    _minSpeed = tuning.MinEscapeSpeed;
    float speed = tuning.MaxEscapeSpeed;
    // Without a point the target is the doctor's own position, already within reach, so the next
    // frame update starts the walk home.
    if (!ReadMove(data, _target, speed)) _target = doctor.transform().position();
    if (_agent) _agent->SetSpeed(speed);
    if (const auto& emoji = doctor.Emoji()) emoji->Show(engine::Random::Range(1, 11));
}

void Run::OnFrameUpdate() {
    Doctor& doctor = StateOwner();
    const float dt = engine::Time::deltaTime();
    if (_timer >= 0) {
        _timer -= dt;
        doctor.MoveTo(_target);
    } else if (_agent) {
        // Out of breath: slower every step, never below the least speed.
        const float speed = _agent->speed();
        // With speed 5, least speed 2, rate 4 and a 0.02 s frame, the result is 4.92; from 2.05
        // the step would give 1.97, so 2 is set.
        _agent->SetSpeed(speed > _minSpeed ? std::max(_minSpeed, speed - _speedReductionRate * dt)
                                           : _minSpeed);
    }
    // Either condition ends the flight: coming within 0.25 of the target or using up the return
    // time, so an unreachable point cannot hold the doctor here.
    if (engine::Distance(doctor.transform().position(), _target) > kReachDistance && _returnTimer > 0) {
        _returnTimer -= dt;
        return;
    }
    const auto& tuning = doctor.DoctorData();
    _timer = tuning.MaxSpeedTime;
    _returnTimer = tuning.ReturnTime;
    GotoState<ReturnToStart>(Move(doctor.StartPosition(), tuning.ReturnSpeed));
}

void Run::OnPlayerEat() {
    GotoState<Death>();
}

// --- ReturnToStart ---

void ReturnToStart::Enabled(const Pack& data) {
    Abase_doctor::Enabled(data);
    Doctor& doctor = StateOwner();
    _agent = doctor.Agent();
    float speed = doctor.DoctorData().ReturnSpeed;
    if (!ReadMove(data, _target, speed)) _target = doctor.StartPosition();
    if (_agent) _agent->SetSpeed(speed);
    // Lets OnFrameUpdate walk; OnTargetPos clears it when the doctor flees again.
    _isReturn = true;
}

void ReturnToStart::OnFrameUpdate() {
    if (!_isReturn) return;
    Doctor& doctor = StateOwner();
    if (engine::Distance(doctor.transform().position(), _target) <= Run::kReachDistance) {
        GotoState<Idle>();
        // Without this return, MoveTo would still be called after Idle has taken over.
        return;
    }
    doctor.MoveTo(_target);
}

void ReturnToStart::OnTargetPos(const engine::Vector3& position) {
    _isReturn = false;
    GotoState<Run>(Move(position, StateOwner().DoctorData().MaxEscapeSpeed));
}

void ReturnToStart::OnPlayerEat() {
    GotoState<Death>();
}

// --- PermonentDeath ---

void PermonentDeath::Enabled() {
    Abase_doctor::Enabled();
    _agent = StateOwner().Agent();
    // Dropping the path keeps the body from travelling on to its last destination. Without a path
    // the speed is left as it was.
    if (_agent && _agent->hasPath()) {
        _agent->ResetPath();
        _agent->SetSpeed(0);
    }
}

void PermonentDeath::OnPlayerEat() {
    GotoState<Death>();
}

// --- Death ---

void Death::Enabled() {
    Abase_doctor::Enabled();
    // The object is deactivated, not destroyed, and only after the base has set the animation
    // flag.
    StateOwner().gameObject().SetActive(false);
}

}  // namespace Gorvane::Unit::Characters::Behaviour
