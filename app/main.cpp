// gorvane: boots the start scene and runs the game headless.
#include <CLI/CLI.hpp>

#include <csignal>

#include "app/GameLoop.h"
#include "app/Options.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
extern "C" void OnSignal(int) {
    g_stop = 1;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"gorvane: a single-player action game, run headless"};
    gorvane::Options options;
    gorvane::DefineOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    // Ctrl-C ends the run as a quit does, so quit handlers run.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return gorvane::RunGame(options, g_stop);
}
