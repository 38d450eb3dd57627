/*
 * Turns the stick into velocity in the mode's plane, x/z on the ground and x/y on the wall, then
 * reports a moving or resting step to the controller's listeners. An axis switch sets _test, so
 * the mode only halts, sending no event, until the controller has moved on to the other mode.
 */
#include "game/hero/movement/states/JoystickModes.h"

#include <cmath>

#include "game/hero/movement/MovementController.h"

namespace Gorvane::Unit::MainHero::Movement::States {

void Joystick::OnFrameUpdate() {
    MovementController& c = StateOwner();
    if (_test || c._isStop) {
        c.Halt();
        return;
    }
    const engine::Vector2 stick = c.ReadStick();
    const engine::Vector3 velocity{stick.x * c._moveSpeed, 0, stick.y * c._moveSpeed};
    c.SetVelocity(velocity);
    // Only an exact zero counts as rest here; the wall mode has a dead zone instead.
    if (stick.x == 0 && stick.y == 0) {
        c.Send(PostType::OnEndMove);
        return;
    }
    c.AnnounceFirstMove(stick.x, stick.y);
    if (!c.ignoreRotate) c.Face(velocity, engine::Vec3::up);
    c.Send(PostType::OnMove);
}

void Joystick::OnSwitchAxis(const engine::Vector3& rotation) {
    _test = true;
    StateOwner().TurnThen(rotation, true);
}

void VerticalJoystick::OnFrameUpdate() {
    MovementController& c = StateOwner();
    if (_test || c._isStop) {
        c.Halt();
        return;
    }
    const engine::Vector2 stick = c.ReadStick();
    const engine::Vector3 velocity{stick.x * c._moveSpeed, stick.y * c._moveSpeed, 0};
    c.SetVelocity(velocity);
    // The velocity is already set: a stick of (0.04, 0) at speed 5 still moves the body at 0.2
    // while OnEndMove goes out.
    if (std::abs(stick.x) <= MovementController::kFirstMoveDeflection &&
        std::abs(stick.y) <= MovementController::kFirstMoveDeflection) {
        c.Send(PostType::OnEndMove);
        return;
    }
    // Facing away from the wall, whatever the rotation block says.
    c.Face(velocity, engine::Vec3::back);
    c.Send(PostType::OnMove);
}

void VerticalJoystick::OnSwitchAxis(const engine::Vector3& rotation) {
    _test = true;
    StateOwner().TurnThen(rotation, false);
}

}  // namespace Gorvane::Unit::MainHero::Movement::States
