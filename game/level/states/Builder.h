#pragma once
#include <cstddef>

#include "game/level/states/Abase_game.h"

namespace Gorvane::GameStates {

// Makes the level: instantiates its template under the scene module, dresses it in the environment
// preset of the moment, arms the difficulty choice from the configured level on, then starts play.
class Builder final : public Abase_game {
public:
    // Positions of the parameters it is enabled with.
    static constexpr std::size_t kLevelIndex = 0;
    static constexpr std::size_t kTemplatePath = 1;
    static constexpr std::size_t kHero = 2;
    static constexpr std::size_t kConfig = 4;
    static constexpr std::size_t kJoystick = 5;
    static constexpr std::size_t kUi = 6;
    static constexpr std::size_t kPresets = 7;
    static constexpr std::size_t kSky = 8;
    static constexpr std::size_t kDifficulty = 9;

    static constexpr const char* kEnvMaterialKey = "EnvMaterial";
    static constexpr const char* kEnvSwitchKey = "EnvSwitch";
    // How long a scene whose level can not be built waits before it passes the level.
    static constexpr float kSkipDelay = 1;

    using Abase_game::Abase_game;

    // The preset the level at `levelIndex` wears: the stored preset moves on (wrapping) on every
    // multiple of `frequency`, once per multiple; a stored index outside the list falls back to the
    // first preset. Reads and writes "EnvMaterial" and "EnvSwitch".
    static int ChoosePreset(int levelIndex, int frequency, int presetCount);

protected:
    using Abase_game::Enabled;
    void Enabled(const Tolvic::Observer::Pack& data) override;

private:
    // Nothing to play: the scene hands the level back as passed, after the scene start has settled.
    void SkipLevel();
};

}  // namespace Gorvane::GameStates
