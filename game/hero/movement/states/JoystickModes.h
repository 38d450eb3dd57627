#pragma once
#include "game/hero/movement/states/Abase_moveController.h"

namespace Gorvane::Unit::MainHero::Movement::States {

// The ground mode: the stick moves the hero over the floor plane and turns it to its motion; the
// first real move of the level is announced from here.
class Joystick final : public APlay {
public:
    using APlay::APlay;

    void OnFrameUpdate() override;
    void OnSwitchAxis(const engine::Vector3& rotation) override;
    bool IsTurning() const { return _test; }

protected:
    void Enabled() override { _test = false; }

private:
    bool _test = false;  // turning to another axis: no move
};

// The wall mode: the stick moves the hero over the vertical plane, facing away from it.
class VerticalJoystick final : public APlay {
public:
    using APlay::APlay;

    void OnFrameUpdate() override;
    void OnSwitchAxis(const engine::Vector3& rotation) override;
    bool IsTurning() const { return _test; }

protected:
    void Enabled() override { _test = false; }

private:
    bool _test = false;
};

}  // namespace Gorvane::Unit::MainHero::Movement::States
