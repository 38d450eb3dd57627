#pragma once
// A handle to one running tween or sequence of the world's Tweener (Tweener.h).
//
// Handles are small values (slot index + generation). Once a tween is killed or completes (and
// auto-kill is on, the default) every handle to it goes dead: IsActive() is false and every setter
// or control call is a no-op, so holding a handle past its tween's life is always safe.
//
// Setters chain:  TweenMove(t, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(f);
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class Object;

enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };
// Normal: after LateUpdate. Late: at the end of the frame. Fixed: after every FixedUpdate pass.
enum class UpdateType : std::uint8_t { Normal = 0, Late = 1, Fixed = 2 };

using TweenCallback = std::function<void()>;

class Tween {
public:
    Tween() = default;

    // --- options (set them in the frame the tween is made, before it starts) ---
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = kDefaultPeriod);
    // Eases by an editor curve over 0..1 (the curve is copied).
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops: count of plays, -1 for endless. Ignored (one play) for endless tweens inside a sequence.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The duration argument was a speed in units (or degrees) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Goes from the given value to the current one instead.
    Tween& From();
    Tween& SetId(std::string_view id);
    Tween& SetId(int id);
    // Liveness target: when it is destroyed the tween dies without another callback.
    Tween& SetTarget(const Object& target);
    Tween& SetUpdate(UpdateType type, bool unscaledTime = false);
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);

    // --- callbacks: start (after the delay), every update, every finished loop, completion, kill ---
    Tween& OnStart(TweenCallback f);
    Tween& OnUpdate(TweenCallback f);
    Tween& OnStepComplete(TweenCallback f);
    Tween& OnComplete(TweenCallback f);
    Tween& OnKill(TweenCallback f);

    // --- sequences (only on a handle from Tweens::Sequence()) ---
    // The added tween leaves the tweener's own list and plays inside this sequence.
    Tween& Append(Tween t);
    Tween& Join(Tween t);  // at the start time of the last appended or joined tween
    Tween& Prepend(Tween t);
    Tween& Insert(float atTime, Tween t);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(TweenCallback f);
    Tween& InsertCallback(float atTime, TweenCallback f);

    // --- control ---
    // complete: jump to the end first (end values set, completion called).
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Duration of one loop, or of all loops; -1 for endless loops. Known once the tween started for
    // speed-based tweens.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class Tweener;
    Tween(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
    struct TweenCore* Core() const;

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;  // 0: no tween
};

using Sequence = Tween;

}  // namespace engine
