#pragma once
// The table-driven value tweener: one float from `from` to `to`, described by an options table,
// named, and stoppable by name (on one object or everywhere).
//
//     ValueTweenArgs a;
//     a.from = cover.a; a.to = 0; a.speed = 1.2f; a.easeType = Ease::OutSine; a.name = "ph_in";
//     a.onUpdate = [this](float v) { SetCoverAlpha(v); };
//     NamedTweener::Start(gameObject(), a);
//     ...
//     NamedTweener::Stop("ph_in");
//
// The tween belongs to the object it was started on: destroying that object ends it silently.
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

enum class ValueLoopType { None = 0, Loop = 1, PingPong = 2 };

struct ValueTweenArgs {
    float from = 0;
    float to = 0;
    float time = 1;   // seconds; ignored when speed is above 0
    float speed = 0;  // units per second: time = |to - from| / speed
    float delay = 0;
    Ease easeType = kDefaultEase;
    ValueLoopType loopType = ValueLoopType::None;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;  // not called for looping tweens, which never end
    std::string name;
};

class NamedTweener {
public:
    // Starts the tween on `owner`; an empty handle (and a warning) for a destroyed owner or a
    // negative time.
    static Tween Start(GameObject& owner, ValueTweenArgs args);
    // Stops, without completing, every named tween of that name; returns how many.
    static int Stop(std::string_view name);
    static int Stop(GameObject& owner, std::string_view name);
    // Every named tween of the object.
    static int StopAll(GameObject& owner);
    static int Count(GameObject& owner);
};

}  // namespace engine
