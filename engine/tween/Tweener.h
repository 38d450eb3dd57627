#pragma once
// The world's tweener: a frame-loop system that owns every tween in a pooled slot table.
//
// Generic API (Tweens namespace below) — other engine libraries build their shortcuts on it:
//
//     // Tween an image's fill amount; the image is the liveness target.
//     Tween TweenFillAmount(Image& img, float end, float duration) {
//         return Tweens::To(&img, [&img] { return img.fillAmount(); },
//                            [&img](float v) { img.SetFillAmount(v); }, end, duration);
//     }
//
// - The getter is read once, when the tween starts (after its delay); the setter is called on every
//   update with the eased value. Float, Vector2/3/4, Color and Quaternion (slerped) values exist.
// - Pass the object the setter touches as `target`: once it is destroyed the tween dies at its next
//   update without calling the setter or any callback again, and Tweens::Kill(target) finds it.
//   nullptr is allowed for a tween of a plain value that lives as long as the tween's owner.
// - Tweens::ToAlpha tweens only a colour's alpha, reading the rest of the colour on every update
//   so other writers of r, g, b are not overwritten.
// - Tween cores are pooled: once the pool is warm, transform shortcuts allocate nothing; a generic
//   tween allocates only when its own getter or setter is too big for std::function's small buffer.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class World;

enum class RotateMode : std::uint8_t {
    Fast = 0,       // shortest way to the end rotation
    EulerPath = 1,  // Euler angles interpolated, so 360 is one full turn
    AddWorld = 2,   // the Euler end value is added about world axes
    AddLocal = 3,   // ... about local axes
};
enum class SpiralMode { Expand = 0, ExpandThenContract = 1 };

// Internal state of one tween; reached only through Tween handles.
// The parts of a tween that updates rarely read.
struct TweenCold {
    struct Item {  // one entry of a sequence
        float at = 0;
        float length = 0;
        std::uint32_t child = UINT32_MAX;  // slot index; UINT32_MAX for a callback
        std::uint32_t childGeneration = 0;
        TweenCallback callback;
    };
    Vector4 end{0};
    float param[4] = {0, 0, 0, 0};  // form parameters (vibrato, elasticity, jump power, ...)
    std::uint32_t seed = 0;         // shakes draw from it
    std::string id;
    // Inline: a tween's start then costs no allocation beyond what the caller's own getter holds.
    InlineFunction<Vector4(), 48> getter;
    InlineFunction<void(const Vector4&), 48> setter;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    AnimationCurve curve;
    std::vector<Item> items;
    float lastItemAt = 0;
    bool lentCurve = false;  // `curve` holds a buffer lent by the tweener's spares
};

struct alignas(64) TweenCore {
    enum class Kind : std::uint8_t { Value, Group, Interval };
    enum class ValueKind : std::uint8_t { Float, Vec2, Vec3, Vec4, Rgba, Quat };
    enum class Form : std::uint8_t { Linear, Rotate, Punch, Shake, Jump, Spiral };

    // The first cache line holds all that a plain move reads each frame (see Tweener::StepPlain);
    // the rest of the hot fields fill the second.
    Vector4 start{0}, change{0};
    ObjectHandle target{};
    std::uint32_t runTicket = 0;  // matches the entry in the update list the tween runs in
    float duration = 0, delay = 0, elapsed = 0;
    bool inUse = false, killed = false, inSequence = false, playing = true, unscaled = false;
    Ease ease = Ease::Unset;
    std::uint8_t callbacks = 0;  // which of the callbacks below are set (kOn* bits)
    // A started linear move or scale, or added rotation, of a live transform, which Run may step the
    // short way:
    // the property it writes, or Custom for every other tween.
    enum class Property : std::uint8_t {
        Custom,
        Position,
        LocalPosition,
        LocalScale,
        Rotation,
        LocalRotation
    };
    Property plain = Property::Custom;

    ObjectHandle targetOwner{};  // the target's game object when the target is a component
    TweenCold* cold = nullptr;   // the rest of the tween, kept apart so updates stay in cache
    std::uint32_t generation = 1;
    std::uint32_t index = 0;
    float overshoot = kDefaultOvershoot, period = kDefaultPeriod;
    float seqPrev = -1;
    int loops = 1, completedLoops = 0;
    bool started = false, complete = false, autoKill = true;
    bool relative = false, speedBased = false, isFrom = false;
    bool alphaOnly = false, hasTarget = false;
    Kind kind = Kind::Value;
    ValueKind valueKind = ValueKind::Float;
    Property property = Property::Custom;
    Form form = Form::Linear;
    RotateMode rotateMode = RotateMode::Fast;
    UpdateType updateType = UpdateType::Normal;
    LoopType loopType = LoopType::Restart;
    std::uint8_t axisMask = 0xF;  // vector components written

    static constexpr std::uint8_t kOnStart = 1, kOnUpdate = 2, kOnStepComplete = 4, kOnComplete = 8,
                                  kOnKill = 16;
};
static_assert(sizeof(TweenCore) <= 128, "a tween core should stay within two cache lines");
static_assert(offsetof(TweenCore, targetOwner) <= 64, "a plain move should read one cache line");

class Tweener final : public System {
public:
    Tweener();
    ~Tweener() override;

    // The current world's tweener (made on first use).
    static Tweener& Instance();

    // Runs after FixedUpdate behaviours, so Fixed tweens see this step's physics inputs.
    void FixedStep() override;
    void LateUpdate() override;
    void EndOfFrame() override;
    void OnDestroying(Object& o) override;

    // A fresh, active value tween slot (generic setup is done by the callers in Tweens/shortcuts).
    Tween Create(TweenCore::Kind kind);
    // Gives a tween that eases by a curve a curve buffer from the spares, so copying the curve in
    // allocates only while the spares grow to the most curve tweens at once.
    void LendCurve(TweenCore& c);
    TweenCore* Get(const Tween& t);
    TweenCore* Slot(std::uint32_t index) { return &_slots[index]; }

    void Kill(TweenCore& c, bool complete);
    void Complete(TweenCore& c);
    void Restart(TweenCore& c);
    // Moves a tween into a sequence (leaves the tweener's own update).
    bool Adopt(TweenCore& sequence, Tween child, float at, bool asJoin);
    void MoveToList(TweenCore& c, UpdateType type);
    void SetTarget(TweenCore& c, const Object& target);

    // By target or by id: count of tweens affected. A game object as target also stands for the
    // tweens of its components.
    int KillTarget(ObjectHandle target, bool complete);
    int KillId(std::string_view id, bool complete);
    int KillAll(bool complete);
    int CompleteTarget(ObjectHandle target);
    int PauseTarget(ObjectHandle target, bool pause);
    int PauseId(std::string_view id, bool pause);
    bool IsTweening(ObjectHandle target) const;
    bool IsTweening(std::string_view id) const;
    int activeCount() const { return _activeCount; }
    std::size_t poolSize() const { return _slots.size(); }
    // Drops the pool's free slots past the last tween in use (in whole chunks), so a long fight's
    // peak is not kept for the rest of the run (call between levels). Handles to dropped slots stay
    // dead: slots made again there start from a later generation.
    void ReleaseIdleCapacity();

    // Full length of a tween counting its delay and loops (endless counts one loop).
    static float FullLength(const TweenCore& c);
    // The tween's target is `target`, or `target` is the game object of its component target.
    static bool Aims(const TweenCore& c, ObjectHandle target);

private:
    // One entry of an update list. A started plain move also keeps its transform, so its update
    // needs no handle look-up; see _destroyCount for when the pointer may be trusted.
    struct Running {
        std::uint32_t index;
        std::uint32_t ticket;
        Transform* transform = nullptr;
    };

    void Run(UpdateType type, float dt);
    // Steps plain moves from list[i] on while each takes the short way (StepPlain), keeping them at
    // list[w++]; returns the index of the first entry that needs the full update.
    std::size_t RunPlain(Running* list, std::size_t i, std::size_t n, std::size_t& w, float dt,
                         float unscaledDt, std::uint32_t destroyCount);
    // Drops the kept transforms of a list that no longer resolve (their objects were freed).
    void CheckKeptTransforms(std::vector<Running>& list, const World& world);
    void Goto(TweenCore& c, float elapsed);
    // The common frame of a plain tween inside its first play; false when Goto must handle it.
    static bool StepPlain(TweenCore& c, Transform& t, float elapsed);
    // The same for an added rotation, within one loop of it.
    static bool StepSpin(TweenCore& c, Transform& t, float elapsed);
    bool Startup(TweenCore& c);
    void Apply(TweenCore& c, int loopIndex, float local);
    void ApplyValue(TweenCore& c, float eased, int loopIndex, float linear, Object* target);
    void ApplySequence(TweenCore& c, float pos);
    void ResetChildren(TweenCore& c);
    // The target when it lives (nullptr for none); `alive` false when it is gone.
    Object* LiveTarget(const TweenCore& c, bool& alive) const;
    void KillSilently(TweenCore& c);
    void Release(std::uint32_t index);
    void FlushReleases();
    void Fire(const TweenCore& c, const TweenCallback TweenCold::*which, std::uint8_t bit);
    Vector4 Read(const TweenCore& c, Object* target) const;
    void Write(TweenCore& c, const Vector4& v, Object* target);
    float SpeedDistance(const TweenCore& c) const;

    // Cores in fixed chunks: they stay in place while callbacks add tweens, and neighbours share
    // cache lines (a deque would give each large core a block of its own).
    class Slots {
    public:
        static constexpr std::uint32_t kChunk = 256;
        TweenCore& operator[](std::uint32_t i) { return _chunks[i / kChunk][i % kChunk]; }
        const TweenCore& operator[](std::uint32_t i) const { return _chunks[i / kChunk][i % kChunk]; }
        std::uint32_t size() const { return _size; }
        void emplace_back() {
            if (_size % kChunk == 0) {
                _chunks.push_back(std::make_unique<TweenCore[]>(kChunk));
                _cold.push_back(std::make_unique<TweenCold[]>(kChunk));
            }
            (*this)[_size].cold = &_cold[_size / kChunk][_size % kChunk];
            ++_size;
        }
        // Keeps the first `n` slots, n a multiple of kChunk.
        void Truncate(std::uint32_t n) {
            if (n >= _size) return;
            _chunks.resize(n / kChunk);
            _cold.resize(n / kChunk);
            _size = n;
        }
        template <class F>
        void ForEach(F&& f) {
            for (std::uint32_t i = 0; i < _size; ++i)
                f((*this)[i]);
        }
        template <class F>
        void ForEach(F&& f) const {
            for (std::uint32_t i = 0; i < _size; ++i)
                f((*this)[i]);
        }

    private:
        std::vector<std::unique_ptr<TweenCore[]>> _chunks;
        std::vector<std::unique_ptr<TweenCold[]>> _cold;
        std::uint32_t _size = 0;
    };
    Slots _slots;
    // Buffers of sequences' items and of eases by curve, handed from a released tween to the next
    // one that needs them: a plain tween reusing a slot does not keep them idle.
    std::vector<std::vector<TweenCold::Item>> _spareItems;
    std::vector<AnimationCurve> _spareCurves;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _pendingRelease;
    std::vector<Running> _running[3];
    // Objects about to be freed, counted: a list's kept transforms are trusted while no object was
    // freed since they were last checked (_checkedAt, per list).
    std::uint32_t _destroyCount = 0;
    std::uint32_t _checkedAt[3] = {0, 0, 0};
    int _busy = 0;              // > 0 while updating or calling back: releases wait
    std::uint32_t _ticket = 0;  // last update-list ticket handed out
    int _activeCount = 0;
    std::uint32_t _generationFloor = 1;  // where a slot made after a release starts counting
};

// Euler(d), bit for bit, with less work for the zero turns of a spin.
Quaternion SpinEuler(const Vector3& d);

// The generic API. Every function works on the current world's tweener.
namespace Tweens {
Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
         Vector2 end, float duration);
Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
         Vector3 end, float duration);
Tween To(const Object* target, std::function<Vector4()> getter, std::function<void(Vector4)> setter,
         Vector4 end, float duration);
Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration);
Tween To(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
         Quaternion end, float duration);
Tween ToAlpha(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
              float endAlpha, float duration);
// Oscillating offsets around the start value (vibrato: oscillations; elasticity 0..1: how far back
// past the start each swing goes); the value ends where it started.
Tween Punch(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            Vector3 direction, float duration, int vibrato = 10, float elasticity = 1);
// Random offsets within `strength` changing `vibrato` times per second; fadeOut shrinks them to 0.
Tween Shake(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
            float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
// A sequence to fill with Append / Join / Insert.
Tween Sequence();

int Kill(const Object& target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
int Complete(const Object& target);
int Pause(const Object& target);
int Play(const Object& target);
int Pause(std::string_view id);
int Play(std::string_view id);
bool IsTweening(const Object& target);
bool IsTweening(std::string_view id);
int TotalPlayingTweens();
}  // namespace Tweens

}  // namespace engine
