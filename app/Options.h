#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace gorvane {

// Everything the command line sets. A new option is a field here and one line in DefineOptions.
struct Options {
    // Largest --seconds: far beyond any run, and still well inside what the clock counts to by frames.
    static constexpr double kMaxSeconds = 1e9;

    std::filesystem::path editorDataDir;  // scenes, templates, tuning assets (the build's data/)
    std::filesystem::path dataDir;        // the player's files
    std::optional<double> seconds;        // game time to run, then quit
    bool realtime = false;                // pace frames at the target frame rate
    std::uint32_t seed = 1;
    std::string ads = "complete";  // how simulated adverts end: complete, fail or none
    bool debug = false;            // debug package on, commands read from standard input
    bool console = false;          // the log console, its entries printed
    std::optional<int> autoplay;   // levels the bot plays, then quit
};

// $XDG_DATA_HOME/gorvane, else ~/.local/share/gorvane.
std::filesystem::path DefaultDataDir();

void DefineOptions(CLI::App& app, Options& options);

}  // namespace gorvane
