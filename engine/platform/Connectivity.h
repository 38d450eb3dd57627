#pragma once
// The connectivity check. No request ever leaves the machine: the online flag is set by tests, the
// command line or the debug panel, and a check answers from it as a request would.
#include <functional>

namespace engine {

class Connectivity {
public:
    static void SetOnline(bool online);  // default online
    static bool isOnline();
    // Answers `done` in the frame loop: true on the next frame when online; false once `timeoutSeconds`
    // of real time have passed when offline, as a request that times out.
    static void Check(std::function<void(bool)> done, float timeoutSeconds = 5.0f);
    static int checkCount();
};

}  // namespace engine
