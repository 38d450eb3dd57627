/*
 * Forwards the attack clip's event to the soldier; with no soldier set, nothing happens.
 */
#include "game/enemies/brain/BrainSwatProvider.h"

#include "game/enemies/brain/BrainSwat.h"

namespace Gorvane::Unit::Characters::Spell::Character {

void BrainSwatProvider::Punch() {
    if (BrainSwat* swat = _brainSwat.get()) swat->Shot();
}

}  // namespace Gorvane::Unit::Characters::Spell::Character
