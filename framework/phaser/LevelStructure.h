#pragma once
#include <any>
#include <string>
#include <vector>

#include "framework/phaser/DifficultyLevelType.h"
#include "framework/phaser/PhaseType.h"

namespace HyperFramework::Phaser {

// One row of the level list: the level template to play, whether it is played on the first pass
// only, and its difficulty.
struct LevelStructure {
    std::string LevelLink;              // resources path of the level template
    std::vector<std::any> EndGameData;  // handed to the scene modules at scene start
    ::PhaseType PhaseType = ::PhaseType::OneTimePlay;
    ::DifficultyLevelType DifficultyType = ::DifficultyLevelType::Easy;
    std::vector<std::any> OtherGameData;
};

}  // namespace HyperFramework::Phaser
