/*
 * Passes control straight back to the owner, which handles the loss.
 */
#include "game/level/states/GameLose.h"

#include "game/level/SceneCtrl.h"

namespace Gorvane::GameStates {

void GameLose::Enabled() {
    StateOwner().OnGameLose();
}

}  // namespace Gorvane::GameStates
