/*
 * Puts an attack point's lines, damage volume and effect into their idle state, both at set-up and
 * between cracks. Init must come first, as it ties the volume to this transform.
 */
#include "game/enemies/abilities/BreakingFloorAttackPoint.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderers.h"
#include "game/enemies/abilities/BreakingFloorFX.h"
#include "game/enemies/abilities/DamageTrigger.h"

namespace Gorvane::Unit::Characters::Spell {

namespace {

void SetBoth(const engine::Ptr<engine::LineRenderer>& line, const engine::Vector3& p) {
    if (!line) return;
    if (line->positionCount() < 2) line->SetPositionCount(2);
    // Both ends on one spot give the line no length.
    line->SetPosition(0, p);
    line->SetPosition(1, p);
}

}  // namespace

void BreakingFloorAttackPoint::Init(float scaleRatio) {
    // Out of sight until the first warning.
    const engine::Vector3 away{-10, -10, -10};
    SetBoth(_line, away);
    SetBoth(_indicator, away);
    if (_damageTrigger) _damageTrigger->Init(engine::Ptr<engine::Transform>(&transform()), scaleRatio);
    if (_fx) _fx->Hide();
}

void BreakingFloorAttackPoint::Reset() {
    SetBoth(_line, engine::Vec3::zero);
    SetBoth(_indicator, engine::Vec3::zero);
    // Only the size is cleared here; an ability that cuts a crack short also deactivates and
    // resets the volume itself.
    if (_damageTrigger) _damageTrigger->SetSize(0);
    if (_fx) _fx->Hide();
}

}  // namespace Gorvane::Unit::Characters::Spell
