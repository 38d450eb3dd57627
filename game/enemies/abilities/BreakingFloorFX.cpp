/*
 * Switches a trail and a particle effect on and off as a pair; either reference may be empty and
 * the other still follows.
 */
#include "game/enemies/abilities/BreakingFloorFX.h"

#include "engine/render/LineRenderers.h"
#include "engine/render/ParticleSystem.h"

namespace Gorvane::Unit::Characters::Spell {

void BreakingFloorFX::Show() {
    if (_trail) _trail->SetEnabled(true);
    if (_fx) _fx->Play();
}

void BreakingFloorFX::Hide() {
    if (_trail) _trail->SetEnabled(false);
    if (_fx) _fx->Stop();
}

}  // namespace Gorvane::Unit::Characters::Spell
