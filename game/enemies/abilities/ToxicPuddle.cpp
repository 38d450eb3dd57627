/*
 * Starts and stops the puddle's particle effect, doing nothing when none is assigned.
 */
#include "game/enemies/abilities/ToxicPuddle.h"

#include "engine/render/ParticleSystem.h"

namespace Gorvane::Unit::Characters::Spell {

void ToxicPuddle::ShowFX() {
    if (_fx) _fx->Play();
}

void ToxicPuddle::HideFX() {
    if (_fx) _fx->Stop();
}

}  // namespace Gorvane::Unit::Characters::Spell
