/*
 * Switches a beam's damage on and off by a timer that waits before its first switch: with both
 * times at 2 it goes off at 2 and on again at 4.
 */
#include "game/level/hazards/Laser.h"

#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Level::Obstacles {

void Laser::Start() {
    ADamageObstacle::Start();
    if (_playOnAwake) OnShow();
    if (!_constantLaser) StartCoroutine(Flow());
}

engine::Routine Laser::Flow() {
    while (true) {
        co_await Quarn::Utils::Yielders::Get(_laserDuration);
        OnHide();
        co_await Quarn::Utils::Yielders::Get(_delay);
        OnShow();
    }
}

}  // namespace Gorvane::Level::Obstacles
