#include "game/common/PlayerRotater.h"

#include "engine/core/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/tween/TransformTweens.h"

namespace {
float PointerX() {
    return engine::PointerEvents::Get().screenPosition().x;
}
}  // namespace

void PlayerRotater::OnMouseDown() {
    if (_ignore) return;
    engine::KillTweens(transform());
    // The drag turns from here, so the model does not jump to the pointer's absolute position.
    _pressX = PointerX();
    _pressYaw = transform().eulerAngles().y;
}

void PlayerRotater::OnMouseDrag() {
    if (_ignore) return;
    const float yaw = _pressYaw + kDegreesPerPixel * (PointerX() - _pressX);
    transform().SetRotation(engine::Euler(0, yaw, 0));
}

void PlayerRotater::OnMouseUp() {
    if (_ignore) return;
    engine::TweenRotate(transform(), engine::Vec3::zero, kReturnDuration);
}
