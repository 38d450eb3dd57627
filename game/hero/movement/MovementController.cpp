/*
 * Drives the hero's rigid body through one current mode, ground or wall. FixedUpdate hands each
 * physics step to that mode, which calls back into ReadStick, SetVelocity, Face and Send here, so
 * speed and stick stay in the controller. Init must run first: until then there is no current
 * mode, and steps and axis switches do nothing. SwitchAxis makes the mode call TurnThen, which
 * rotates the hero and then swaps the modes.
 */
#include "game/hero/movement/MovementController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/FloatingJoystick.h"
#include "foundation/observer/Pack.h"
#include "game/hero/movement/states/JoystickModes.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::Unit::MainHero::Movement {

struct MovementController::Modes {
    explicit Modes(MovementController& owner) : joystick(owner), vertical(owner), tap(owner), pause(owner) {
        joystick.SetAvailableStates({&vertical});
        vertical.SetAvailableStates({&joystick});
        tap.SetAvailableStates({&pause});
        pause.SetAvailableStates({&joystick, &tap});
    }
    States::Joystick joystick;
    States::VerticalJoystick vertical;
    States::Tap tap;
    States::Pause pause;
};

namespace {
Tolvic::Observer::ERespond MovementEvent(PostType type) {
    return Tolvic::Observer::ERespond(DispatchedType::PostData, Tolvic::Observer::Pack{std::any(type)});
}
}  // namespace

MovementController::MovementController()
    : _onMove(MovementEvent(PostType::OnMove)),
      _onEndMove(MovementEvent(PostType::OnEndMove)),
      _firstMove(MovementEvent(PostType::FirstMove)) {}

// Defaulted here, not in the header, because the unique_ptr members need the complete Modes type
// to delete it.
MovementController::~MovementController() = default;

void MovementController::Awake() {
    StartCoroutine(WaitForStart());
}

engine::Routine MovementController::WaitForStart() {
    co_await engine::WaitForSeconds(kStartDelay);
    // In this class the flag holds back only the first-move announcement; the hero can already
    // move during the delay.
    isStart = true;
}

// isStart and isFirstMove are left as they are, so a second Init does not announce the level's
// start again.
void MovementController::Init(float speed, engine::Ptr<engine::FloatingJoystick> joystick) {
    _startMoveSpeed = _moveSpeed = speed;
    _joystick = joystick;
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    if (!_rigidbody)
        engine::Debug::LogWarning("MovementController '{}': no rigid body, the hero can not move", name());

    ++_modesGeneration;
    _retiredModes = std::move(_modes);
    _modes = std::make_unique<Modes>(*this);
    _previousState = nullptr;
    _currentState = &_modes->joystick;
    _currentState->Enable();
}

void MovementController::FixedUpdate() {
    _retiredModes.reset();
    if (_currentState) _currentState->OnFrameUpdate();
}

// Adds to the current speed and leaves the start speed alone: from 5, an argument of 1.5 gives
// 6.5, and ResetMoveSpeed goes back to 5.
float MovementController::SetMaxSpeed(float additionalSpeed) {
    _moveSpeed += additionalSpeed;
    return _moveSpeed;
}

void MovementController::SetMoveSpeed(float speed) {
    _moveSpeed = _startMoveSpeed = speed;
}

// Entering saves the speed and leaving puts it back: 5 becomes 7, then 5 again. Leaving without
// ever having entered does nothing, as tempSpeed is still 0.
void MovementController::OnSwim(bool swim) {
    if (swim) {
        tempSpeed = _moveSpeed;
        _moveSpeed += kSwimBonus;
    } else if (tempSpeed > 0) {
        _moveSpeed = tempSpeed;
    }
}

void MovementController::SwitchAxis(const engine::Vector3& rotation) {
    if (_currentState) _currentState->OnSwitchAxis(rotation);
}

void MovementController::SetKinematic(bool kinematic) {
    if (_rigidbody) _rigidbody->SetIsKinematic(kinematic);
}

engine::Vector2 MovementController::ReadStick() {
    // Without a stick the modes see it at rest: zero velocity and OnEndMove.
    if (!_joystick) return {0, 0};
    _joystick->SetEnabled(true);
    return {_joystick->Horizontal(), _joystick->Vertical()};
}

void MovementController::SetVelocity(const engine::Vector3& velocity) {
    if (_rigidbody) _rigidbody->SetVelocity(velocity);
}

void MovementController::Face(const engine::Vector3& direction, const engine::Vector3& up) {
    // A zero vector gives no direction to look along, so the last rotation stays.
    if (glm::length(direction) > 0) transform().SetRotation(engine::LookRotation(direction, up));
}

void MovementController::AnnounceFirstMove(float h, float v) {
    if (!isStart || isFirstMove) return;
    // One axis past 0.05 is enough: (0.02, 0.3) counts, (0.02, 0.04) does not.
    if (std::abs(h) <= kFirstMoveDeflection && std::abs(v) <= kFirstMoveDeflection) return;
    UI::UIEventServices::CallOnStartLevel();
    Send(PostType::FirstMove);
    // Set last, so IsFirstMove() still answers false while the hub and the listeners handle the
    // start.
    isFirstMove = true;
}

void MovementController::Halt() {
    SetVelocity({0, 0, 0});
    if (!_joystick) return;
    _joystick->Release();
    _joystick->SetEnabled(false);
}

void MovementController::Send(PostType type) {
    switch (type) {
        case PostType::OnMove:
            DispatchEvent(_onMove);
            break;
        case PostType::OnEndMove:
            DispatchEvent(_onEndMove);
            break;
        case PostType::FirstMove:
            DispatchEvent(_firstMove);
            break;
        case PostType::OnTap:
            break;
    }
}

void MovementController::TurnThen(const engine::Vector3& rotation, bool toVertical) {
    const engine::Ptr<MovementController> self(this);
    const int generation = _modesGeneration;
    engine::TweenRotate(transform(), rotation, kSwitchAxisTime).OnComplete([self, generation, toVertical] {
        // Both can change during the 0.5 s turn: one begun at generation 1 finds 2 after another
        // Init and leaves the new modes alone.
        if (!self || self->_modesGeneration != generation) return;
        if (toVertical)
            self->_modes->joystick.GotoState<States::VerticalJoystick>();
        else
            self->_modes->vertical.GotoState<States::Joystick>();
    });
}

}  // namespace Gorvane::Unit::MainHero::Movement
