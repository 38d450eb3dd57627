/*
 * Drives tweens held in a pool of reusable slots: a frame hook calls Run for one update list,
 * which advances each live tween's clock and lets Goto turn the time into a loop index, a written
 * value and callbacks. Startup fixes the start and end values when the delay has passed, and a
 * sequence is a tween whose playhead sends Goto on to its children. Plain moves, scales and added
 * rotations of a transform take a shorter path that gives way to Goto whenever a callback, loop
 * end or completion may be due. Callbacks may kill or create tweens at any point, so slots are
 * recycled only when the _busy counter is zero, and code that has called out compares generations
 * before touching a tween again. List entries carry a ticket, so one that no longer belongs to its
 * slot's tween is dropped when met.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/EasePolynomial.h"

namespace engine {

namespace {
// Room a fresh sequence starts with: most hold a few steps and a callback or two.
constexpr std::size_t kSequenceItems = 8;

// The constructor takes w first while the vector keeps it last, so the two helpers must stay
// mirror images.
Quaternion ToQuat(const Vector4& v) {
    return Quaternion(v.w, v.x, v.y, v.z);
}
Vector4 FromQuat(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

// A deterministic pseudo-random value in [-1, 1] from two integers.
float Hash11(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits fit a float exactly: 0 maps to -1 and 0xFFFFFF to 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}
// Euler() to the bit, for the turns of a spin: the axes are unit already, and a turn of zero, as
// most spins have about two of the three axes, needs no sine (sin(±0) is ±0, cos(±0) is 1).
Quaternion TurnAbout(float degrees, const Vector3& axis) {
    const float a = degrees * Mathf::Deg2Rad;
    // Multiplying by a keeps the sign of a negative zero, as the sine would.
    if (a == 0) return Quaternion(1.0f, axis * (a * 0.5f));
    return glm::angleAxis(a, axis);
}
}  // namespace

// Applied to a vector, the rightmost factor acts first: the turn about z, then x, then y. Changing
// the order changes the result for angles on more than one axis.
Quaternion SpinEuler(const Vector3& d) {
    return TurnAbout(d.y, Vec3::up) * TurnAbout(d.x, Vec3::right) * TurnAbout(d.z, Vec3::forward);
}

Tweener::Tweener() {
    // Kept transforms are the only objects whose end the update must hear of.
    World::Current()->WatchComponents<Transform>(*this);
}
Tweener::~Tweener() = default;

// Needs a current world; the lookup goes through it on each call and no pointer is cached here.
Tweener& Tweener::Instance() {
    World* w = World::Current();
    assert(w && "the tweener needs a running engine");
    return w->GetSystem<Tweener>();
}

// --- pool ---------------------------------------------------------------------------------------

Tween Tweener::Create(TweenCore::Kind kind) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        // New slots begin at the floor, which lies above the generations of slots dropped by
        // ReleaseIdleCapacity, so an old handle to the same index cannot match.
        _slots[index].generation = _generationFloor;
    }
    TweenCore& c = _slots[index];
    c.index = index;
    c.inUse = true;
    c.kind = kind;
    // The list entry below stores the same ticket. Once the slot is reused or the tween changes
    // lists, the numbers differ and Run discards the old entry.
    c.runTicket = ++_ticket;
    c.cold->seed = _ticket;  // per world, so shakes repeat run after run
    // Only sequences need an item buffer; a recycled one is preferred over a new allocation.
    if (kind == TweenCore::Kind::Group && c.cold->items.capacity() == 0) {
        if (!_spareItems.empty()) {
            c.cold->items = std::move(_spareItems.back());
            _spareItems.pop_back();
        } else {
            c.cold->items.reserve(kSequenceItems);
        }
    }
    // A new tween begins in the Normal list; MoveToList takes it elsewhere.
    _running[static_cast<int>(UpdateType::Normal)].push_back({index, c.runTicket});
    ++_activeCount;
    return Tween(index, c.generation);
}

// Gives null for a handle whose tween is gone. Killing raises the slot's generation, so a handle
// of generation 3 fails once the slot stands at 4, even if a new tween lives there.
TweenCore* Tweener::Get(const Tween& t) {
    if (t._generation == 0 || t._index >= _slots.size()) return nullptr;
    TweenCore& c = _slots[t._index];
    return c.inUse && !c.killed && c.generation == t._generation ? &c : nullptr;
}

void Tweener::Release(std::uint32_t index) {
    // Callers up the stack may still hold references into this slot or be running a callback
    // stored in it, so the reset waits in a queue until _busy is back to zero.
    if (_busy > 0) {
        _pendingRelease.push_back(index);
        return;
    }
    TweenCore& c = _slots[index];
    const std::uint32_t generation = c.generation;
    TweenCold* cold = c.cold;
    // Keep the buffers so a reused slot does not allocate; those of sequences and curves go to the
    // spares, for whichever tween needs one next.
    std::string id = std::move(cold->id);
    // The moved string goes back into the slot below, so it must be empty or the next tween would
    // inherit this id.
    id.clear();
    if (cold->items.capacity() > 0) {
        cold->items.clear();
        _spareItems.push_back(std::move(cold->items));
    }
    if (cold->lentCurve) _spareCurves.push_back(std::move(cold->curve));
    // The reset wipes generation, index and the cold pointer too, which is why they were saved
    // first. Losing the generation would bring old handles back to life and break the checks made
    // after callbacks.
    c = TweenCore{};
    *cold = TweenCold{};
    c.generation = generation;
    c.index = index;
    c.cold = cold;
    cold->id = std::move(id);
    _free.push_back(index);
}

// Marks the tween as a curve user, so that Release hands its curve buffer to the spares. A second
// call on the same tween changes nothing.
void Tweener::LendCurve(TweenCore& c) {
    if (c.cold->lentCurve) return;
    c.cold->lentCurve = true;
    if (_spareCurves.empty()) return;  // this one's buffer joins the spares at its release
    c.cold->curve = std::move(_spareCurves.back());
    _spareCurves.pop_back();
}

// Cuts unused slots off the end of the pool and frees the spare buffers. Slots are never moved,
// since handles and list entries refer to them by index, so one live tween in a high slot keeps
// those below it.
void Tweener::ReleaseIdleCapacity() {
    if (_busy > 0) return;
    FlushReleases();
    std::uint32_t keep = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].inUse) keep = i + 1;
    // Rounds up to whole chunks: if kChunk were 64, a highest used index of 70 gives keep = 71,
    // and 128 slots stay.
    keep = (keep + Slots::kChunk - 1) / Slots::kChunk * Slots::kChunk;
    if (keep >= _slots.size()) return;
    // Must run before the truncation, while the generations can still be read.
    for (std::uint32_t i = keep; i < _slots.size(); ++i)
        _generationFloor = std::max(_generationFloor, _slots[i].generation + 1);
    _slots.Truncate(keep);
    // Free indices and list entries beyond the cut would otherwise lead to slots that no longer
    // exist.
    std::erase_if(_free, [keep](std::uint32_t index) { return index >= keep; });
    for (auto& list : _running) {
        std::erase_if(list, [keep](const Running& r) { return r.index >= keep; });
        list.shrink_to_fit();
    }
    _free.shrink_to_fit();
    _pendingRelease.shrink_to_fit();
    _spareItems.clear();
    _spareItems.shrink_to_fit();
    _spareCurves.clear();
    _spareCurves.shrink_to_fit();
}

void Tweener::FlushReleases() {
    // Nested callers leave the queue alone; the outermost one, having lowered _busy to zero,
    // empties it.
    if (_busy > 0) return;
    // Releasing may not add more, but index loops keep it safe either way.
    for (std::size_t i = 0; i < _pendingRelease.size(); ++i) {
        const std::uint32_t index = _pendingRelease[i];
        Release(index);
    }
    _pendingRelease.clear();
}

// Calls one stored callback if its bit is set. The tween may be dead and its slot reset on return,
// so callers compare the generation before going on.
void Tweener::Fire(const TweenCore& c, const TweenCallback TweenCold::*which, std::uint8_t bit) {
    if (!(c.callbacks & bit)) return;  // spares touching the cold half of the core
    const TweenCallback& f = c.cold->*which;
    if (!f) return;
    // Holds back slot recycling: the function object lives in the slot and must survive its own
    // call, even if it kills its tween.
    ++_busy;
    CallGuarded("A tween callback", f);
    --_busy;
    FlushReleases();
}

// --- frame --------------------------------------------------------------------------------------

void Tweener::FixedStep() {
    Run(UpdateType::Fixed, Time::fixedDeltaTime());
}
void Tweener::LateUpdate() {
    Run(UpdateType::Normal, Time::deltaTime());
}
void Tweener::EndOfFrame() {
    Run(UpdateType::Late, Time::deltaTime());
}

// The count serves as a version number: Run and RunPlain compare it with the value they last saw
// to learn whether kept transform pointers need another look.
void Tweener::OnDestroying(Object& /*o*/) {
    ++_destroyCount;  // the transform is still in place; it is freed right after
}

// Clears pointers whose tween's target no longer resolves to that same transform. Such a tween
// then goes through Goto, which looks its target up again.
void Tweener::CheckKeptTransforms(std::vector<Running>& list, const World& world) {
    for (Running& r : list)
        if (r.transform && world.Resolve(_slots[r.index].target) != r.transform) r.transform = nullptr;
}

// Steps entries from i on for as long as they qualify, and returns the index of the first that
// does not, or n. That entry is left untouched for Run to handle. w is the shared write position
// for closing gaps; it never passes i, so no unread entry is overwritten.
std::size_t Tweener::RunPlain(Running* list, std::size_t i, std::size_t n, std::size_t& w, float dt,
                              float unscaledDt, std::uint32_t destroyCount) {
    for (; i < n; ++i) {
        const Running r = list[i];
        // An object freed during this pass may be a kept transform: the rest go the long way.
        if (!r.transform || _destroyCount != destroyCount) return i;
        TweenCore& c = _slots[r.index];
        if (!c.inUse || c.killed || c.runTicket != r.ticket || c.inSequence || !c.playing ||
            c.plain == TweenCore::Property::Custom)
            return i;
        // A refused step has changed nothing, so Run can repeat it through Goto from the same
        // elapsed time.
        if (!StepPlain(c, *r.transform, c.elapsed + (c.unscaled ? unscaledDt : dt))) return i;
        list[w++] = r;  // nothing was called back: the tween is as it was
    }
    return i;
}

// Advances one list by one step and compacts it in place: entries worth keeping are copied down to
// w, dead ones are simply not copied.
void Tweener::Run(UpdateType type, float dt) {
    // Fixed passes advance by the same step whether or not a tween asks for unscaled time.
    const float unscaledDt = type == UpdateType::Fixed ? dt : Time::unscaledDeltaTime();
    const int li = static_cast<int>(type);
    std::vector<Running>& list = _running[li];
    const World* world = World::Current();
    ++_busy;
    const std::uint32_t destroyCount = _destroyCount;
    if (world && _checkedAt[li] != destroyCount) CheckKeptTransforms(list, *world);
    // Fixed before the loop, so tweens that callbacks append are carried over without being
    // stepped in this pass.
    const std::size_t n = list.size();
    std::size_t w = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Runs of plain moves go through a loop of their own, free of the calls below. The list may
        // grow (not shrink) in the callbacks further down, so its data is taken afresh each time.
        if (list[i].transform) {
            i = RunPlain(list.data(), i, n, w, dt, unscaledDt, destroyCount);
            if (i == n) break;
        }
        // A copy, because a callback that creates a tween can reallocate the list and leave a
        // reference dangling.
        Running r = list[i];
        TweenCore& c = _slots[r.index];
        // Drops dead and outdated entries, and tweens adopted by a sequence, which drives them
        // itself from then on. Paused tweens pass this test and stay listed.
        if (!c.inUse || c.killed || c.runTicket != r.ticket || c.inSequence) continue;
        if (c.playing) {
            Goto(c, c.elapsed + (c.unscaled ? unscaledDt : dt));
            // The step may have ended the tween, or a callback may have moved it to another list,
            // where it already has a fresh entry.
            if (!c.inUse || c.killed || c.runTicket != r.ticket) continue;
            // A started plain move keeps its transform for the short way (its handle resolved now).
            r.transform = world && c.plain != TweenCore::Property::Custom
                              ? static_cast<Transform*>(world->Resolve(c.target))
                              : nullptr;
        }
        list[w++] = r;
    }
    // Tweens made by callbacks start in the next update.
    for (std::size_t i = n; i < list.size(); ++i)
        list[w++] = list[i];
    list.resize(w);
    // Every kept transform was checked or resolved since `destroyCount`, unless objects went since.
    if (_destroyCount == destroyCount) _checkedAt[li] = destroyCount;
    --_busy;
    FlushReleases();
}

bool Tweener::StepSpin(TweenCore& c, Transform& t, float elapsed) {
    // Goto, Apply and ApplyValue for an added rotation inside a loop, step for step, so the value is
    // the same to the bit; loop ends and completion go the long way.
    const float dur = c.duration;
    if (dur <= 0 || (c.callbacks & TweenCore::kOnUpdate) || c.ease == Ease::ByCurve) return false;
    if (elapsed < c.delay) return false;
    const float active = std::max(0.0f, elapsed - c.delay);
    const float eps = 1e-5f * std::max(1.0f, dur);
    // The final step completes the tween and fires callbacks, which is Goto's work.
    if (c.loops >= 0 && active + eps >= dur * static_cast<float>(c.loops)) return false;
    const int loopIndex = static_cast<int>(std::floor((active + eps) / dur));
    // A newly finished loop has step callbacks to fire and a count to update, both done in Goto.
    if (loopIndex != c.completedLoops) return false;
    if (!t.IsAlive() || !t.gameObject().IsAlive()) return false;
    // With a 2 s loop and 5 s active, loopIndex is 2, local is 1 and u is 0.5; a linear 360 degree
    // spin then stands at 180.
    const float local = std::max(0.0f, active - static_cast<float>(loopIndex) * dur);
    float u = std::clamp(local / dur, 0.0f, 1.0f);
    if (c.loopType == LoopType::Yoyo && (loopIndex & 1)) u = 1 - u;
    const float e = EaseValue(c.ease, u, c.overshoot, c.period);
    const float amount = c.loopType == LoopType::Incremental ? e + static_cast<float>(loopIndex) : e;
    const Quaternion startQ = ToQuat(c.start);
    const Quaternion turn = SpinEuler(Vector3(c.change) * amount);
    const Quaternion q = c.rotateMode == RotateMode::AddWorld ? turn * startQ : startQ * turn;
    if (c.plain == TweenCore::Property::Rotation)
        t.SetRotation(q);
    else
        t.SetLocalRotation(q);
    c.elapsed = elapsed;
    c.complete = false;
    return true;
}

// Relies on Startup having run, since only that sets plain to anything but Custom. Every refusal
// comes before the first write.
inline bool Tweener::StepPlain(TweenCore& c, Transform& t, float elapsed) {
    if (c.form == TweenCore::Form::Rotate) return StepSpin(c, t, elapsed);
    // Loop ends, completion, update callbacks and a dead target all go the long way through Goto.
    const float dur = c.duration;
    const float active = elapsed - c.delay;
    // Covers only the first loop, where yoyo and incremental have no effect yet. It also turns
    // away a duration of zero, so the divisions below are sound.
    if (active < 0 || active + 1e-5f * std::max(1.0f, dur) >= dur) return false;
    if ((c.callbacks & TweenCore::kOnUpdate) || c.ease == Ease::ByCurve) return false;
    // The transform's object is not looked at: if it was destroyed this frame the transform still
    // exists until the frame ends, a write to it is harmless, and no callback runs on this path.
    if (!t.IsAlive()) return false;
    // Only back and elastic eases read the shape parameters (in the core's second cache line).
    const bool shaped = c.ease >= Ease::InElastic && c.ease <= Ease::InOutBack;
    // The range test above works only while the elastic and back entries stay next to each other
    // in Ease.
    const float e = shaped ? EaseValue(c.ease, active / dur, c.overshoot, c.period)
                           : detail::EaseInline(c.ease, active / dur, kDefaultOvershoot, kDefaultPeriod);
    const Vector3 v = Vector3(c.start) + Vector3(c.change) * e;
    switch (c.plain) {
        case TweenCore::Property::Position:
            // A root's world position is its local one: spare the call.
            if (t.parentRaw())
                t.SetPosition(v);
            else
                t.SetLocalPosition(v);
            break;
        case TweenCore::Property::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case TweenCore::Property::LocalScale:
            t.SetLocalScale(v);
            break;
        default:
            return false;
    }
    c.elapsed = elapsed;
    return true;
}

// Delay 0.5 with three loops of 2 s gives 6.5. Endless tweens count as one loop.
float Tweener::FullLength(const TweenCore& c) {
    return c.delay + c.duration * static_cast<float>(c.loops < 0 ? 1 : c.loops);
}

// Null has two meanings here, no target at all or a target that is gone; only the alive flag tells
// them apart, and only the second ends the tween.
Object* Tweener::LiveTarget(const TweenCore& c, bool& alive) const {
    alive = true;
    if (!c.hasTarget) return nullptr;
    Object* o = detail::Resolve(c.target);
    if (!o || !o->IsAlive()) {
        alive = false;
        return nullptr;
    }
    // A component target: its game object is marked first when it is destroyed. While the
    // component lives its object does too, so the pointer is safe without another look-up.
    if (!c.targetOwner.IsNull() && !static_cast<const Component*>(o)->gameObject().IsAlive()) {
        alive = false;
        return nullptr;
    }
    return o;
}

void Tweener::SetTarget(TweenCore& c, const Object& target) {
    c.target = target.handle();
    // Startup is the only place that sets plain again, so a tween retargeted after its start keeps
    // to the long way.
    c.plain = TweenCore::Property::Custom;  // a kept transform would be the old target
    c.hasTarget = true;
    // A component dies with its object, which is marked first: watch both.
    const auto* comp = dynamic_cast<const Component*>(&target);
    c.targetOwner = comp ? comp->gameObject().handle() : ObjectHandle{};
}

// Moves a tween to an absolute time, forwards or backwards: start it if due, find the loop, write
// the value, then fire update, step and completion callbacks in that order. Any of these can kill
// the tween, hence the checks between them.
void Tweener::Goto(TweenCore& c, float newElapsed) {
    c.elapsed = newElapsed;
    if (!c.started) {
        // While the delay runs, the target is neither read nor written.
        if (newElapsed < c.delay) return;
        if (!Startup(c)) return;
    }
    const float active = std::max(0.0f, newElapsed - c.delay);
    const float dur = c.duration;
    bool finished;
    int loopIndex;
    float local;
    // Frame times summed in floats fall a hair short of round durations: allow for it.
    const float eps = 1e-5f * std::max(1.0f, dur);
    // With three loops of 2 s, an active time of 5.99999 plus the 0.00002 allowance reaches 6 and
    // counts as finished.
    if (c.loops >= 0 && (dur <= 0 || active + eps >= dur * static_cast<float>(c.loops))) {
        finished = true;
        // The last loop's index, not the loop count, so yoyo picks the right end: three loops
        // finish at the end value, two at the start value.
        loopIndex = std::max(0, c.loops - 1);
        local = dur;
    } else {
        finished = false;
        // An endless tween of zero length stays in loop 0 rather than dividing by zero.
        loopIndex = dur > 0 ? static_cast<int>(std::floor((active + eps) / dur)) : 0;
        local = std::max(0.0f, active - static_cast<float>(loopIndex) * dur);
    }
    const int prevLoops = c.completedLoops;
    const int nowLoops = finished ? std::max(1, c.loops) : loopIndex;
    if (c.kind == TweenCore::Kind::Group && nowLoops > prevLoops && !finished) {
        // Close the loop we leave before the next one starts.
        Apply(c, prevLoops, dur);
        if (!c.inUse || c.killed) return;
        // Yoyo plays back through the same children, so they must keep their state; the other loop
        // types begin again from time zero.
        if (c.loopType != LoopType::Yoyo) ResetChildren(c);
    }
    c.completedLoops = nowLoops;
    Apply(c, loopIndex, local);
    if (!c.inUse || c.killed) return;
    // Release preserves the generation, so the comparison still detects a kill when the slot has
    // been reset or reused meanwhile.
    const std::uint32_t gen = c.generation;
    Fire(c, &TweenCold::onUpdate, TweenCore::kOnUpdate);
    // Fires once per loop passed: a long frame that takes the count from 1 to 3 calls it twice.
    for (int i = prevLoops; i < nowLoops && c.generation == gen && !c.killed; ++i)
        Fire(c, &TweenCold::onStepComplete, TweenCore::kOnStepComplete);
    if (c.generation != gen || c.killed) return;
    // The complete flag keeps a finished tween that is not auto-killed from reporting completion
    // on each later step.
    if (finished && !c.complete) {
        c.complete = true;
        Fire(c, &TweenCold::onComplete, TweenCore::kOnComplete);
        if (c.generation != gen || c.killed) return;
        // Children of a sequence outlive their own completion, because the sequence may rewind and
        // play them again.
        if (c.autoKill && !c.inSequence) Kill(c, false);
    } else if (!finished) {
        c.complete = false;
    }
}

// Rewinds clocks and flags down through nested sequences without writing any values. The children
// stay started, so their recorded start values are used again and onStart is not repeated.
void Tweener::ResetChildren(TweenCore& c) {
    // Below zero, so that a callback placed at time 0 falls inside the next window of
    // ApplySequence.
    c.seqPrev = -1;
    for (const TweenCold::Item& it : c.cold->items) {
        if (it.child == UINT32_MAX) continue;
        TweenCore& child = _slots[it.child];
        if (!child.inUse || child.generation != it.childGeneration) continue;
        child.elapsed = 0;
        child.completedLoops = 0;
        child.complete = false;
        if (child.kind == TweenCore::Kind::Group) ResetChildren(child);
    }
}

// Runs once, when the delay is over, so the start value is what the target holds then and not at
// creation. Returns false if the tween died, either through its target or in onStart.
bool Tweener::Startup(TweenCore& c) {
    bool alive;
    Object* target = LiveTarget(c, alive);
    if (!alive) {
        KillSilently(c);
        return false;
    }
    if (c.kind == TweenCore::Kind::Value) {
        const Vector4 cur = Read(c, target);
        using F = TweenCore::Form;
        switch (c.form) {
            case F::Linear:
                if (c.valueKind == TweenCore::ValueKind::Quat) {
                    if (c.isFrom) {
                        c.start = c.cold->end;
                        c.cold->end = cur;
                    } else {
                        c.start = cur;
                        // Multiplying on the right applies the offset in the frame of the current
                        // rotation.
                        if (c.relative) c.cold->end = FromQuat(ToQuat(cur) * ToQuat(c.cold->end));
                    }
                    break;
                }
                // Masked-out axes get no change. With only x enabled, a current (1, 2, 3, 0) and
                // an end x of 5 give the end (5, 2, 3, 0), or an offset of zero on the other axes
                // when relative.
                for (int i = 0; i < 4; ++i)
                    if (!(c.axisMask & (1u << i))) c.cold->end[i] = c.relative ? 0.0f : cur[i];
                if (c.isFrom) {
                    // For current 1 and given value 3, a relative From runs from 4 to 1, a plain
                    // one from 3 to 1.
                    c.start = c.relative ? cur + c.cold->end : c.cold->end;
                    c.cold->end = cur;
                } else {
                    c.start = cur;
                    if (c.relative) c.cold->end = cur + c.cold->end;
                }
                // Only w counts for alpha fades; ApplyValue takes the colour channels from the
                // target at each step.
                if (c.alphaOnly) {
                    c.start = Vector4(0, 0, 0, c.isFrom ? c.start.w : cur.w);
                }
                c.change = c.cold->end - c.start;
                break;
            case F::Rotate: {
                const Quaternion q = ToQuat(cur);
                c.start = cur;
                // Keeps the start angles in param and interpolates each angle by itself, so 0 to
                // 270 really turns 270 degrees, where the slerp of Fast takes the short way of 90.
                if (c.rotateMode == RotateMode::EulerPath) {
                    const Vector3 e = EulerAngles(q);
                    c.cold->param[0] = e.x, c.cold->param[1] = e.y, c.cold->param[2] = e.z;
                    const Vector3 endE = c.relative ? e + Vector3(c.cold->end) : Vector3(c.cold->end);
                    c.change = Vector4(endE - e, 0);
                } else if (c.rotateMode == RotateMode::Fast) {
                    const Quaternion endQ =
                        c.relative ? q * Euler(Vector3(c.cold->end)) : Euler(Vector3(c.cold->end));
                    // In this mode change holds the end rotation itself, not a difference;
                    // ApplyValue and SpeedDistance read it that way.
                    c.change = FromQuat(endQ);
                } else {
                    c.change = c.cold->end;  // added Euler angles
                }
                if (c.isFrom && c.rotateMode == RotateMode::Fast) std::swap(c.start, c.change);
                break;
            }
            case F::Jump:
                c.start = cur;
                if (c.relative) c.cold->end = cur + c.cold->end;
                c.change = c.cold->end - c.start;
                break;
            default:  // punch, shake, spiral: offsets around the start
                c.start = cur;
                break;
        }
        // Written before onStart fires, so that callback already finds the target at the starting
        // value.
        if (c.isFrom) Write(c, c.start, target);
    }
    if (c.speedBased) {
        // Until now duration held the speed: a distance of 10 at speed 5 becomes 2 s. This needs
        // start and change, so it follows the switch, and clearing the flag prevents a second
        // conversion.
        const float speed = c.duration;
        c.duration = speed > 0 ? SpeedDistance(c) / speed : 0;
        c.speedBased = false;
    }
    using P = TweenCore::Property;
    // Full-axis linear moves only: a masked axis would need the current value read back, which the
    // short path does not do.
    const bool plain =
        c.kind == TweenCore::Kind::Value && c.form == TweenCore::Form::Linear &&
        c.valueKind != TweenCore::ValueKind::Quat && !c.alphaOnly && c.axisMask == 0xF && c.hasTarget &&
        target &&
        (c.property == P::Position || c.property == P::LocalPosition || c.property == P::LocalScale);
    // Endless spins too: an added rotation of a transform.
    const bool spin = c.kind == TweenCore::Kind::Value && c.form == TweenCore::Form::Rotate &&
                      (c.rotateMode == RotateMode::AddWorld || c.rotateMode == RotateMode::AddLocal) &&
                      c.hasTarget && target && (c.property == P::Rotation || c.property == P::LocalRotation);
    c.plain = plain || spin ? c.property : P::Custom;
    c.started = true;
    const std::uint32_t gen = c.generation;
    Fire(c, &TweenCold::onStart, TweenCore::kOnStart);
    return c.generation == gen && !c.killed;
}

// Measures the way from start to end: an angle for rotations, the vector length otherwise. Valid
// only after Startup has filled in both ends.
float Tweener::SpeedDistance(const TweenCore& c) const {
    if (c.form == TweenCore::Form::Rotate) {
        if (c.rotateMode == RotateMode::Fast) return Angle(ToQuat(c.start), ToQuat(c.change));
        return glm::length(Vector3(c.change));
    }
    if (c.valueKind == TweenCore::ValueKind::Quat) return Angle(ToQuat(c.start), ToQuat(c.cold->end));
    // The other components of change still hold the end colour, so the full length would be too
    // long.
    if (c.alphaOnly) return std::abs(c.change.w);
    return glm::length(c.change);
}

// Turns a time within one loop into eased progress and passes it on by kind. A target that has
// gone ends the tween here without callbacks.
void Tweener::Apply(TweenCore& c, int loopIndex, float local) {
    bool alive;
    Object* target = LiveTarget(c, alive);
    if (!alive) {
        KillSilently(c);
        return;
    }
    const float dur = c.duration;
    // Zero-length tweens count as being at their end.
    float t = dur > 0 ? std::clamp(local / dur, 0.0f, 1.0f) : 1.0f;
    // Mirrored before easing, so the way back retraces the same curve: 0.25 into an odd loop gives
    // the value of 0.75.
    if (c.loopType == LoopType::Yoyo && (loopIndex & 1)) t = 1 - t;
    float eased;
    if (c.ease == Ease::ByCurve)
        eased = c.cold->curve.Evaluate(t);
    else if (c.kind == TweenCore::Kind::Group && c.ease == Ease::Unset)
        eased = t;  // sequences run linear unless told
    else
        eased = EaseValue(c.ease, t, c.overshoot, c.period);
    switch (c.kind) {
        case TweenCore::Kind::Value:
            ApplyValue(c, eased, loopIndex, t, target);
            break;
        case TweenCore::Kind::Group:
            // For a sequence the eased progress is a playhead in seconds, so an ease on the
            // sequence bends the time of its children.
            ApplySequence(c, eased * dur);
            break;
        case TweenCore::Kind::Interval:
            break;
    }
}

void Tweener::ApplyValue(TweenCore& c, float e, int loopIndex, float t, Object* target) {
    using F = TweenCore::Form;
    // Each incremental loop builds on the last: halfway through loop index 2, amount is 2.5, so a
    // 0 to 10 move stands at 25.
    const float amount = c.loopType == LoopType::Incremental ? e + static_cast<float>(loopIndex) : e;
    switch (c.form) {
        case F::Linear:
            if (c.valueKind == TweenCore::ValueKind::Quat) {
                Write(c, FromQuat(glm::normalize(glm::slerp(ToQuat(c.start), ToQuat(c.cold->end), e))),
                      target);
            } else if (c.alphaOnly) {
                // Reads the colour afresh and replaces only alpha, so changes others make to the
                // remaining channels survive.
                Vector4 cur = Read(c, target);
                cur.w = c.start.w + c.change.w * amount;
                Write(c, cur, target);
            } else {
                Write(c, c.start + c.change * amount, target);
            }
            break;
        case F::Rotate: {
            const Quaternion startQ = ToQuat(c.start);
            Quaternion q;
            switch (c.rotateMode) {
                case RotateMode::Fast:
                    q = glm::normalize(glm::slerp(startQ, ToQuat(c.change), e));
                    break;
                case RotateMode::EulerPath:
                    q = SpinEuler(Vector3(c.cold->param[0], c.cold->param[1], c.cold->param[2]) +
                              Vector3(c.change) * amount);
                    break;
                case RotateMode::AddWorld:
                    // The turn on the left acts about the world or parent axes; on the right, as
                    // in AddLocal, about the object's own.
                    q = SpinEuler(Vector3(c.change) * amount) * startQ;
                    break;
                case RotateMode::AddLocal:
                    q = startQ * SpinEuler(Vector3(c.change) * amount);
                    break;
            }
            Write(c, FromQuat(q), target);
            break;
        }
        case F::Punch: {
            // param: vibrato, elasticity. The swing decays to nothing at the end.
            const float s = std::sin(e * c.cold->param[0] * Mathf::PI);
            const float wave = (1 - e) * (s < 0 ? s * c.cold->param[1] : s);
            const Vector3 offset = Vector3(c.cold->end) * wave;
            if (c.property == TweenCore::Property::Rotation ||
                c.property == TweenCore::Property::LocalRotation)
                Write(c, FromQuat(ToQuat(c.start) * SpinEuler(offset)), target);
            else
                Write(c, c.start + Vector4(offset, 0), target);
            break;
        }
        case F::Shake: {
            // param: vibrato (changes per second), randomness (0: back and forth along the strength),
            // fade out flag.
            const float decay = c.cold->param[2] != 0 ? 1 - e : 1;
            // The direction holds for as long as k does: 0.5 s at vibrato 20 passes through ten
            // steps, and e = 0.52 lies in step 5.
            const auto k = static_cast<std::uint32_t>(std::max(0.0f, e * c.duration * c.cold->param[0]));
            Vector3 dir;
            if (c.cold->param[1] <= 0) {
                const float side = (k & 1) ? -1.0f : 1.0f;
                dir = Vector3(side);
            } else {
                // Three consecutive inputs per step, 15 to 17 for step 5, so axes and neighbouring
                // steps do not share a value.
                dir = Vector3(Hash11(c.cold->seed, k * 3), Hash11(c.cold->seed, k * 3 + 1),
                              Hash11(c.cold->seed, k * 3 + 2));
            }
            // Ends exactly on the start value, even without fade out.
            const Vector3 offset = t >= 1 ? Vector3(0) : dir * Vector3(c.cold->end) * decay;
            if (c.property == TweenCore::Property::Rotation ||
                c.property == TweenCore::Property::LocalRotation)
                Write(c, FromQuat(ToQuat(c.start) * SpinEuler(offset)), target);
            else
                Write(c, c.start + Vector4(offset, 0), target);
            break;
        }
        case F::Jump: {
            // param: jump power, jump count. Hops run on linear time; the way there is eased.
            Vector4 p = c.start + c.change * e;
            // Power 2 and count 3 peak at +2 for t = 1/6 and touch the path again at 1/3, 2/3 and
            // 1.
            p.y += c.cold->param[0] * std::abs(std::sin(t * c.cold->param[1] * Mathf::PI));
            Write(c, p, target);
            break;
        }
        case F::Spiral: {
            // param: speed, frequency, depth, mode; end: the axis.
            const float time = e * c.duration;
            // The radius grows until halfway, then shrinks: speed 2 over 4 s gives 4 at e = 0.5, 2
            // at 0.75 and 0 at the end. Both formulas agree at the midpoint, so there is no jump.
            const bool contract = c.cold->param[3] != 0 && e > 0.5f;
            const float radius = c.cold->param[0] * (contract ? c.duration - time : time);
            const float angle = c.cold->param[1] * time;
            const Vector3 axis = Normalized(Vector3(c.cold->end));
            // An axis close to up would make the cross product nearly zero, so another reference
            // is used there.
            const Vector3 ref = std::abs(axis.y) < 0.99f ? Vec3::up : Vec3::right;
            const Vector3 u = Normalized(glm::cross(ref, axis));
            const Vector3 v = glm::cross(axis, u);
            const Vector3 offset =
                (u * std::cos(angle) + v * std::sin(angle)) * radius + axis * (c.cold->param[2] * e);
            Write(c, c.start + Vector4(offset, 0), target);
            break;
        }
    }
}

// Moves the children to the playhead pos and fires the callbacks passed since the last call, in
// item order; where two children write the same value, the later item wins.
void Tweener::ApplySequence(TweenCore& c, float pos) {
    const std::uint32_t gen = c.generation;
    const float prev = c.seqPrev;
    for (std::size_t i = 0; i < c.cold->items.size(); ++i) {
        const TweenCold::Item& it = c.cold->items[i];
        if (it.child == UINT32_MAX) {
            // The window excludes prev and includes pos: a callback at 0.5 fires on the step from
            // 0.4 to 0.6 and not on the next one. Moving backwards fires none.
            if (it.callback && prev < it.at && it.at <= pos) {
                ++_busy;
                it.callback();
                --_busy;
                // A callback may have killed this sequence; its items must not be used any
                // further.
                if (c.generation != gen || c.killed) {
                    FlushReleases();
                    return;
                }
            }
            continue;
        }
        TweenCore& child = _slots[it.child];
        if (!child.inUse || child.killed || child.generation != it.childGeneration) continue;
        const float childTime = pos - it.at;
        // A child not reached yet is put back to its start once; a child already there (a new loop has
        // reset it) must not write its start again over the children before it.
        if (childTime < 0 && (!child.started || child.elapsed <= 0)) continue;
        // A finished child is left alone, so it does not overwrite what later children do to the
        // same target.
        if (childTime >= it.length && child.complete) continue;
        // Clamping lands a child exactly on its end: one placed at 1 with length 2 gets 2, not
        // 2.3, when the playhead is at 3.3, and so completes.
        Goto(child, std::clamp(childTime, 0.0f, it.length));
        if (c.generation != gen || c.killed) return;
    }
    // Set last, since the loop above compares callbacks against the earlier position.
    c.seqPrev = pos;
    FlushReleases();
}

// --- values -------------------------------------------------------------------------------------

Vector4 Tweener::Read(const TweenCore& c, Object* target) const {
    using P = TweenCore::Property;
    // Custom values come from the getter; a tween without one reads as zero.
    if (c.property == P::Custom) {
        Vector4 v(0);
        if (c.cold->getter) CallGuarded("A tween's getter", [&] { v = c.cold->getter(); });
        return v;
    }
    // The cast relies on built-in properties being used with Transform targets only.
    auto* t = static_cast<Transform*>(target);
    if (!t) return Vector4(0);
    switch (c.property) {
        case P::Position:
            return Vector4(t->position(), 0);
        case P::LocalPosition:
            return Vector4(t->localPosition(), 0);
        case P::LocalScale:
            return Vector4(t->localScale(), 0);
        case P::Rotation:
            return FromQuat(t->rotation());
        case P::LocalRotation:
            return FromQuat(t->localRotation());
        case P::Custom:
            break;
    }
    return Vector4(0);
}

void Tweener::Write(TweenCore& c, const Vector4& value, Object* target) {
    using P = TweenCore::Property;
    Vector4 v = value;
    // Disabled axes are written back with their present values, so other code can move them during
    // the tween. Rotations are exempt, as the parts of a quaternion are not axes.
    if (c.axisMask != 0xF && c.property != P::Rotation && c.property != P::LocalRotation) {
        const Vector4 cur = Read(c, target);
        for (int i = 0; i < 4; ++i)
            if (!(c.axisMask & (1u << i))) v[i] = cur[i];
    }
    if (c.property == P::Custom) {
        if (c.cold->setter) CallGuarded("A tween's setter", [&] { c.cold->setter(v); });
        return;
    }
    auto* t = static_cast<Transform*>(target);
    if (!t) return;
    switch (c.property) {
        case P::Position:
            t->SetPosition(Vector3(v));
            break;
        case P::LocalPosition:
            t->SetLocalPosition(Vector3(v));
            break;
        case P::LocalScale:
            t->SetLocalScale(Vector3(v));
            break;
        case P::Rotation:
            t->SetRotation(ToQuat(v));
            break;
        case P::LocalRotation:
            t->SetLocalRotation(ToQuat(v));
            break;
        case P::Custom:
            break;
    }
}

// --- control ------------------------------------------------------------------------------------

void Tweener::KillSilently(TweenCore& c) {
    // Both flags are tested because a dead tween is marked killed while its release waits, and no
    // longer in use once the slot has been reset.
    if (!c.inUse || c.killed) return;
    c.killed = true;
    // Handles go dead at once, even if the slot itself is recycled later.
    ++c.generation;
    --_activeCount;
    for (const TweenCold::Item& it : c.cold->items) {
        if (it.child == UINT32_MAX) continue;
        TweenCore& child = _slots[it.child];
        // The generation test skips children that have already died and whose slots may now serve
        // other tweens.
        if (child.inUse && child.generation == it.childGeneration) KillSilently(child);
    }
    Release(c.index);
}

void Tweener::Kill(TweenCore& c, bool complete) {
    if (!c.inUse || c.killed) return;
    if (complete && !c.complete) {
        const std::uint32_t gen = c.generation;
        const bool autoKill = c.autoKill;
        // Keeps Goto from killing the tween when it completes, since the kill is carried out
        // below.
        c.autoKill = false;
        Complete(c);
        if (c.generation != gen || c.killed) return;
        c.autoKill = autoKill;
    }
    ++_busy;  // the kill callback may still be running when the slot would be reused
    // Marked dead before the callback runs, so a nested Kill returns at once and handles are
    // already inactive inside onKill.
    c.killed = true;
    ++c.generation;
    --_activeCount;
    if (c.cold->onKill) CallGuarded("A tween's kill callback", c.cold->onKill);
    for (const TweenCold::Item& it : c.cold->items) {
        if (it.child == UINT32_MAX) continue;
        TweenCore& child = _slots[it.child];
        // Children go without their own kill callbacks; only the tween being killed reports.
        if (child.inUse && child.generation == it.childGeneration) KillSilently(child);
    }
    Release(c.index);
    --_busy;
    FlushReleases();
}

void Tweener::Complete(TweenCore& c) {
    if (!c.inUse || c.killed || c.complete) return;
    // With two loops done, loops becomes 3, so the tween finishes at the end of the loop it is in.
    if (c.loops < 0) c.loops = c.completedLoops + 1;  // an endless tween completes its current loop
    Goto(c, FullLength(c));
}

// Plays again from the beginning, delay included. A started tween keeps its recorded start value
// and does not fire onStart again.
void Tweener::Restart(TweenCore& c) {
    if (!c.inUse || c.killed) return;
    c.completedLoops = 0;
    c.complete = false;
    c.playing = true;
    if (c.kind == TweenCore::Kind::Group) ResetChildren(c);
    // Puts the start value back right away instead of after the delay. A tween that has not
    // started has written nothing to undo.
    if (c.started) Goto(c, 0);
    c.elapsed = 0;
}

// Hands a tween over to a sequence. The item's length is taken now, so delay and loops set on the
// child afterwards do not alter it.
bool Tweener::Adopt(TweenCore& seq, Tween child, float at, bool asJoin) {
    TweenCore* ch = Get(child);
    if (!ch || ch == &seq || ch->inSequence || ch->started) {
        Debug::LogWarning("Sequence: a tween can join one sequence only, before it starts; it was not added");
        return false;
    }
    // An endless child would leave the sequence without an end.
    if (ch->loops < 0) ch->loops = 1;
    // Run sees this flag and drops the child's own list entry, so it is not advanced twice.
    ch->inSequence = true;
    const float length = FullLength(*ch);
    TweenCold::Item item;
    item.at = std::max(0.0f, at);
    item.length = length;
    item.child = child._index;
    item.childGeneration = child._generation;
    seq.cold->items.push_back(std::move(item));
    if (!asJoin) seq.cold->lastItemAt = item.at;
    // Grows only when the item sticks out: a 2 s sequence taking a 3 s item at 1 becomes 4 s long.
    seq.duration = std::max(seq.duration, item.at + length);
    return true;
}

// --- queries by target / id -----------------------------------------------------------------------

// A game object stands for the tweens of its components too: killing an object's tweens stops its
// transform's moves and its image's fades alike.
bool Tweener::Aims(const TweenCore& c, ObjectHandle target) {
    return c.hasTarget && (c.target == target || c.targetOwner == target);
}

// Acts on tweens outside sequences; children end with their sequence. The size is read anew on
// each turn because callbacks may add slots, and a tween they create in a later slot is caught as
// well.
int Tweener::KillTarget(ObjectHandle target, bool complete) {
    int n = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (TweenCore& c = _slots[i]; c.inUse && !c.killed && !c.inSequence && Aims(c, target)) {
            Kill(c, complete);
            ++n;
        }
    return n;
}

// Tweens without an id are never matched, not even by an empty search string.
int Tweener::KillId(std::string_view id, bool complete) {
    int n = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (TweenCore& c = _slots[i];
            c.inUse && !c.killed && !c.inSequence && !c.cold->id.empty() && c.cold->id == id) {
            Kill(c, complete);
            ++n;
        }
    return n;
}

int Tweener::KillAll(bool complete) {
    int n = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (TweenCore& c = _slots[i]; c.inUse && !c.killed && !c.inSequence) {
            Kill(c, complete);
            ++n;
        }
    return n;
}

int Tweener::CompleteTarget(ObjectHandle target) {
    int n = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (TweenCore& c = _slots[i];
            c.inUse && !c.killed && !c.inSequence && Aims(c, target) && !c.complete) {
            Complete(c);
            ++n;
        }
    return n;
}

// Touches only tweens whose state would change, and counts those: pausing three of which one is
// already paused returns 2.
int Tweener::PauseTarget(ObjectHandle target, bool pause) {
    int n = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (TweenCore& c = _slots[i];
            c.inUse && !c.killed && !c.inSequence && Aims(c, target) && c.playing == pause) {
            c.playing = !pause;
            ++n;
        }
    return n;
}

int Tweener::PauseId(std::string_view id, bool pause) {
    int n = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (TweenCore& c = _slots[i]; c.inUse && !c.killed && !c.inSequence && !c.cold->id.empty() &&
                                      c.cold->id == id && c.playing == pause) {
            c.playing = !pause;
            ++n;
        }
    return n;
}

// Unlike the kill and pause calls, this also looks at tweens inside sequences.
bool Tweener::IsTweening(ObjectHandle target) const {
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (const TweenCore& c = _slots[i];
            c.inUse && !c.killed && Aims(c, target) && c.playing && !c.complete)
            return true;
    return false;
}

bool Tweener::IsTweening(std::string_view id) const {
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (const TweenCore& c = _slots[i];
            c.inUse && !c.killed && !c.cold->id.empty() && c.cold->id == id && c.playing && !c.complete)
            return true;
    return false;
}

void Tweener::MoveToList(TweenCore& c, UpdateType type) {
    // A second entry in the same list is avoided by returning early.
    if (c.updateType == type) return;
    c.updateType = type;
    // The new ticket outdates the entry in the old list, which that list's next Run drops, so no
    // search is needed and the move can happen inside a callback.
    c.runTicket = ++_ticket;
    _running[static_cast<int>(type)].push_back({c.index, c.runTicket});
}

}  // namespace engine
