#include "game/ui/effects/Bouncer.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/UiMotion.h"

namespace Gorvane::UI {

void Bouncer::OnEnable() {
    engine::KillTweens(transform());
    ScaleSteps(transform(), {{0.9f, kStep}, {1.1f, kStep}, {1.0f, kStep}}).AppendInterval(kRest).SetLoops(-1);
}

void Bouncer::OnDisable() {
    engine::KillTweens(transform());
}

}  // namespace Gorvane::UI
