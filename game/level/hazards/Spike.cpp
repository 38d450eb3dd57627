#include "game/level/hazards/Spike.h"

#include "game/level/hazards/ObstacleAnimateController.h"

namespace Gorvane::Level::Obstacles {

void Spike::Start() {
    // The controller switches the spikes on for the way out and off for the way back.
    if (!_isStatic && _animateController) _animateController->Init(this, true);
}

}  // namespace Gorvane::Level::Obstacles
