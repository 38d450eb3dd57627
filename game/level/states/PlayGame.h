#pragma once
#include <cstddef>

#include "engine/core/Ptr.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "game/level/states/Abase_game.h"

class EComponent;
namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace Gorvane::GameStates {

// The level is played: the hero starts, and the level manager's end of level leads to the win state
// after 1.25 s or to the lose state after 1.75 s, reported to the SDK at once.
class PlayGame final : public Abase_game {
public:
    // Positions of the parameters it is enabled with.
    static constexpr std::size_t kHero = 0;
    static constexpr std::size_t kManager = 1;
    static constexpr std::size_t kJoystick = 2;
    static constexpr std::size_t kUi = 3;
    static constexpr std::size_t kLevelIndex = 4;
    static constexpr std::size_t kConfig = 5;

    static constexpr float kWinDelay = 1.25f;
    static constexpr float kLoseDelay = 1.75f;

    using Abase_game::Abase_game;
    // The level must never call a state that is gone.
    ~PlayGame() override;

    const engine::Ptr<Level::LevelManager>& Manager() const { return manager; }
    int LevelIndex() const { return _levelIndex; }

    void OnEvent_level(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);

protected:
    using Abase_game::Enabled;
    void Enabled(const Tolvic::Observer::Pack& data) override;
    void Disabled() override;

private:
    Tolvic::Observer::ChangedEventHandler LevelListener();
    void StopListening();

    engine::Ptr<Level::LevelManager> manager;
    int _levelIndex = 0;
};

}  // namespace Gorvane::GameStates
