#pragma once
// Haptic feedback. Headless: every request is recorded with its kind so tests can see what a player
// would feel.
#include <vector>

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
    static const std::vector<HapticPulse>& history();
    static void ClearHistory();
};

}  // namespace engine
