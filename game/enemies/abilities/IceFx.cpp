/*
 * Passes a lifetime and a start signal on to a group of particle systems, skipping empty entries.
 */
#include "game/enemies/abilities/IceFx.h"

#include "engine/render/ParticleSystem.h"

namespace Gorvane::Unit::Characters::Spell {

// Particles take this value when emitted, so set it before Play.
void IceFx::SetLifeTime(float lifeTime) {
    for (const engine::Ptr<engine::ParticleSystem>& system : particleSystems)
        if (system) system->main().startLifetime = lifeTime;
}

void IceFx::Play() {
    for (const engine::Ptr<engine::ParticleSystem>& system : particleSystems)
        if (system) system->Play();
}

}  // namespace Gorvane::Unit::Characters::Spell
