/*
 * Three events go to the ability and OnShot goes to the behaviour; an event whose receiver has not
 * been set is dropped.
 */
#include "game/enemies/EnemyProvider.h"

#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/behaviours/AEnemyBehav.h"

namespace Gorvane::Unit::Characters {

void EnemyProvider::Activate() {
    if (_spell) _spell->Activate();
}

void EnemyProvider::Punch() {
    if (_spell) _spell->OnEvent();
}

void EnemyProvider::Warning() {
    if (_spell) _spell->OnWarning();
}

void EnemyProvider::OnShot() {
    if (enemyBehav) enemyBehav->OnAnimationEvent();
}

}  // namespace Gorvane::Unit::Characters
