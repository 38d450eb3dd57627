#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    static int targetFrameRate();  // -1: as fast as possible
    static void SetTargetFrameRate(int fps);
    // Folder of the player's files (profile, settings); created on first use.
    static const std::filesystem::path& persistentDataPath();
    // Folder of the editor data (scenes, templates, tuning assets).
    static const std::filesystem::path& dataPath();
    static void Quit();
    // Quits with the code the process should exit with (non-zero: the game could not go on).
    static void Quit(int exitCode);
    static bool isQuitting();
    static bool isFocused();
    static bool isPaused();
    // The app forwards focus and pause changes; behaviours get OnApplicationFocus / OnApplicationPause.
    static void SetFocus(bool focused);
    static void SetPause(bool paused);
    static Event<>& quitting();
};

}  // namespace engine
