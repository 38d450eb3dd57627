/*
 * Shows an item's level and slides its label between a remembered local pose and an outside
 * anchor. Init has to run before ResetAnchor, which returns to the pose stored there.
 */
#include "game/lobby/ItemIndicator.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace Gorvane::Merge {

void ItemIndicator::Init(int level) {
    if (_levelText) _levelText->SetText(std::to_string(level));
    const engine::Transform& t = transform();
    // The pose is kept in local values, so it still fits after the item has moved.
    _startPosition = t.localPosition();
    _startRotation = t.localEulerAngles();
    _startScale = t.localScale();
}

void ItemIndicator::SetAnchor(const engine::Transform& anchor) {
    engine::Transform& t = transform();
    // A new slide replaces one still running, so two never pull the label apart.
    engine::KillTweens(t);
    // Position and rotation are taken in world space because the anchor need not share the label's
    // parent; the scale is the anchor's local one, copied unconverted.
    engine::TweenMove(t, anchor.position(), kMoveSeconds).SetEase(engine::Ease::Linear);
    engine::TweenRotateQuaternion(t, anchor.rotation(), kMoveSeconds).SetEase(engine::Ease::Linear);
    engine::TweenScale(t, anchor.localScale(), kMoveSeconds).SetEase(engine::Ease::Linear);
}

void ItemIndicator::ResetAnchor() {
    engine::Transform& t = transform();
    engine::KillTweens(t);
    engine::TweenLocalMove(t, _startPosition, kMoveSeconds).SetEase(engine::Ease::Linear);
    engine::TweenLocalRotate(t, _startRotation, kMoveSeconds).SetEase(engine::Ease::Linear);
    engine::TweenScale(t, _startScale, kMoveSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace Gorvane::Merge
