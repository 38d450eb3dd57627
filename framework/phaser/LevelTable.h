#pragma once
#include <vector>

#include "framework/phaser/LevelStructure.h"

namespace HyperFramework::Phaser {

// The game's level list, in play order: 61 rows, the first 19 played once.
class LevelTable {
public:
    static std::vector<LevelStructure> Build();
};

}  // namespace HyperFramework::Phaser
