/*
 * Turns each haptic request into a log entry stamped with the current game time, kept in the
 * current world's state; Vibrate is a shorthand that goes through Play.
 */
#include "engine/platform/Haptics.h"

#include <cassert>

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

class HapticsState final : public System {
public:
    RecentLog<HapticPulse> pulses{Haptics::kKept};
};

namespace {

HapticsState& State() {
    World* w = World::Current();
    assert(w && "Haptics used without a running engine");
    return w->GetSystem<HapticsState>();
}

}  // namespace

void Haptics::Vibrate() {
    Play(HapticKind::Vibrate);
}
void Haptics::Play(HapticKind kind) {
    State().pulses.push_back({kind, Time::time()});
}
// This is the live log, not a copy: later requests and ClearHistory show through the reference.
const RecentLog<HapticPulse>& Haptics::history() {
    return State().pulses;
}
void Haptics::ClearHistory() {
    State().pulses.clear();
}

}  // namespace engine
