#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane::Level {

// A section of the level that stays lowered out of sight while a difficulty choice is pending; it
// moves only along its local Y axis. The level manager moves the parts itself.
class HoistPart : public engine::Behaviour {
public:
    static constexpr float kLoweredY = -3100;
    static constexpr float kRaisedY = 0;
    static constexpr float kShowTime = 1;

    // Down at once.
    void Hide();
    // Up over a second.
    void Show();
};

}  // namespace Gorvane::Level
