#pragma once
// Haptic feedback. Headless: the last requests are recorded with their kind so tests can see what a
// player would feel.
#include <cstddef>

#include "engine/core/RecentLog.h"

namespace engine {

enum class HapticKind {
    Vibrate,  // the plain long buzz
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

struct HapticPulse {
    HapticKind kind = HapticKind::Vibrate;
    float time = 0;  // game time of the request
};

class Haptics {
public:
    static void Vibrate();
    static void Play(HapticKind kind);
    // The last kKept requests, oldest first.
    static const RecentLog<HapticPulse>& history();
    static constexpr std::size_t kKept = 64;
    static void ClearHistory();
};

}  // namespace engine
