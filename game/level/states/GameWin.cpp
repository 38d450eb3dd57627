/*
 * Passes control straight back to the owner, which handles the win.
 */
#include "game/level/states/GameWin.h"

#include "game/level/SceneCtrl.h"

namespace Gorvane::GameStates {

void GameWin::Enabled() {
    StateOwner().OnGameWin();
}

}  // namespace Gorvane::GameStates
