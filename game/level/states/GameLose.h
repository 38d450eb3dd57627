#pragma once
#include "game/level/states/Abase_game.h"

namespace Gorvane::GameStates {

// The level is lost: the scene ends as a loss and the sequencer takes over.
class GameLose final : public Abase_game {
public:
    using Abase_game::Abase_game;

protected:
    using Abase_game::Enabled;
    void Enabled() override;
};

}  // namespace Gorvane::GameStates
