#pragma once
#include <array>

namespace HyperFramework {

// Every resources path the code loads by a fixed name. The code takes its constants from here and the
// data check resolves each path of kAll, so a deleted template or database fails the check, not the game.
struct ResourcePaths {
    static constexpr const char* kSequencer = "Phaser";
    static constexpr const char* kSoundsDatabase = "Databases/SoundsDatabase";
    static constexpr const char* kFxDatabase = "SO/FxDatabase";
    static constexpr const char* kGameParamsDatabase = "SO/GameParamsDatabase";
    static constexpr const char* kTentaclesData = "SO/TentaclesData";
    static constexpr const char* kLogConsole = "Debug/ErrorLog";
    static constexpr const char* kGameEconomy = "Services/GameEconomy";
    static constexpr const char* kSdkSettings = "Services/TessikApp";

    static constexpr std::array kAll = {kSequencer,     kSoundsDatabase, kFxDatabase,  kGameParamsDatabase,
                                        kTentaclesData, kLogConsole,     kGameEconomy, kSdkSettings};
};

}  // namespace HyperFramework
