#pragma once
#include <csignal>

#include "app/Options.h"

namespace gorvane {

// Boots the start scene and steps frames until the game quits, the time is up or `stop` is set.
// Returns the process exit code.
int RunGame(const Options& options, const volatile std::sig_atomic_t& stop);

}  // namespace gorvane
