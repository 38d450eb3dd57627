#pragma once
#include <any>
#include <cstddef>
#include <vector>

namespace HyperFramework::Modules {

// Positions of the level parameters a scene module's InitModule receives:
//   0 pass count (std::int32_t), 1 level template path (std::string), 2 difficulty
//   (DifficultyLevelType), 3 remote configuration (TessikGameConfig), 4 end-game data
//   (std::vector<std::any>), 5 start delay in seconds (float).
struct SceneStartParameters {
    static constexpr std::size_t PassCount = 0;
    static constexpr std::size_t LevelLink = 1;
    static constexpr std::size_t Difficulty = 2;
    static constexpr std::size_t RemoteConfig = 3;
    static constexpr std::size_t EndGameData = 4;
    static constexpr std::size_t StartDelay = 5;

    // The parameter at `index` when it holds a T; nullptr when it is missing or of another type.
    template <class T>
    static const T* Get(const std::vector<std::any>& parameters, std::size_t index) {
        return index < parameters.size() ? std::any_cast<T>(&parameters[index]) : nullptr;
    }
};

}  // namespace HyperFramework::Modules
