/*
 * Lowers a level section by setting its height directly, and raises it with a tween; x and z are
 * kept.
 */
#include "game/level/HoistPart.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Gorvane::Level {

void HoistPart::Hide() {
    engine::Vector3 at = transform().localPosition();
    at.y = kLoweredY;
    transform().SetLocalPosition(at);
}

void HoistPart::Show() {
    engine::TweenLocalMoveY(transform(), kRaisedY, kShowTime);
}

}  // namespace Gorvane::Level
