/*
 * Answers connectivity checks from an online flag held in the current world's state, delivering
 * each answer through a detached routine instead of inside the call.
 */
#include "engine/platform/Connectivity.h"

#include <cassert>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace engine {

class ConnectivityState final : public System {
public:
    bool online = true;
    int checks = 0;
};

namespace {

ConnectivityState& State() {
    World* w = World::Current();
    assert(w && "Connectivity used without a running engine");
    return w->GetSystem<ConnectivityState>();
}

// The parameters are taken by value because the routine outlives the Check call that starts it; an
// empty `done` is skipped.
Routine Answer(std::function<void(bool)> done, bool online, float timeoutSeconds) {
    if (online)
        co_await NextFrame();
    else
        co_await WaitForSecondsRealtime(timeoutSeconds);
    if (done) done(online);
}

}  // namespace

void Connectivity::SetOnline(bool online) {
    State().online = online;
}
bool Connectivity::isOnline() {
    return State().online;
}

void Connectivity::Check(std::function<void(bool)> done, float timeoutSeconds) {
    ConnectivityState& s = State();
    ++s.checks;
    // The flag is read now, so a SetOnline during the wait does not change this answer.
    StartDetached(Answer(std::move(done), s.online, timeoutSeconds));
}

int Connectivity::checkCount() {
    return State().checks;
}

}  // namespace engine
