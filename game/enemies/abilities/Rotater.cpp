/*
 * Spins the model with an endless tween until Stop turns it back or HardStop freezes it.
 */
#include "game/enemies/abilities/Rotater.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Gorvane::Unit::Characters::Spell {

void Rotater::Activate() {
    if (!_model) return;
    engine::KillTweens(*_model);
    // Each loop adds 360 degrees to the last, giving four turns per second at 0.25 s each. It
    // never ends by itself, so a later call has to kill it.
    engine::TweenLocalRotate(*_model, {0, 360, 0}, kTurnTime, engine::RotateMode::AddLocal)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void Rotater::Stop() {
    if (!_model) return;
    engine::KillTweens(*_model);
    engine::TweenLocalRotate(*_model, engine::Vec3::zero, kTurnTime).SetEase(engine::Ease::Linear);
}

void Rotater::HardStop() {
    if (_model) engine::KillTweens(*_model);
}

}  // namespace Gorvane::Unit::Characters::Spell
