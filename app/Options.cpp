/*
 * Binds the command-line flags to the fields of an Options and works out where the player's files
 * go by default. The folder paths are written first and the flags registered after, so a flag
 * given on the command line replaces a value that is already in place.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace gorvane {

namespace {
// A plain decimal number of seconds in range; the message stays short whatever was typed.
std::string CheckSeconds(std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "5s" leaves stop short of end and
    // is refused. It does accept "inf" and "nan", and a NaN would slip through both range
    // comparisons, hence isfinite.
    if (error != std::errc{} || stop != end || !std::isfinite(value) || value < 0 ||
        value > Options::kMaxSeconds)
        return "expected a number of seconds from 0 to 1e9";
    return {};
}
}  // namespace

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "gorvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "gorvane";
    return std::filesystem::current_path() / "gorvane-data";
}

void DefineOptions(CLI::App& app, Options& options) {
    options.editorDataDir = GORVANE_DATA_DIR;
    // Set before the flags are defined: capture_default_str records the value the field holds at
    // that moment for the help text.
    options.dataDir = DefaultDataDir();
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the player's files (profile, settings, analytics)")
        ->capture_default_str();
    app.add_option("--seconds", options.seconds, "Run this many seconds of game time, then quit")
        ->check(CLI::Validator(CheckSeconds, "SECONDS"));
    app.add_flag("--realtime", options.realtime, "Pace frames in real time at the target frame rate");
    app.add_option("--seed", options.seed, "Seed of the random numbers")->capture_default_str();
    app.add_option("--ads", options.ads, "How the simulated adverts end")
        ->check(CLI::IsMember({"complete", "fail", "none"}))
        ->capture_default_str();
    app.add_flag("--debug", options.debug,
                 "Enable the debug panel and read its commands from standard input ('help' lists them)");
    app.add_flag("--console", options.console, "Keep the log console and print what it lists");
    app.add_option("--autoplay", options.autoplay,
                   "A bot plays this many levels with the player's inputs, logging each one, then quits")
        ->check(CLI::Range(1, 1000000));
}

}  // namespace gorvane
