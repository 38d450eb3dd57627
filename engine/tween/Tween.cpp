/*
 * Implements the Tween handle, which holds no tween state itself. Each call looks its core up
 * again in the current world's Tweener, so a handle whose tween is gone does nothing or returns a
 * neutral value. Setters write straight into the core and return the handle for chaining; several
 * are ignored once the tween has started. Sequence calls place children and callbacks on a
 * timeline, which can be edited only before the sequence starts. Control calls set flags or pass
 * the core to the Tweener.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace {
// Null when no world is current or it has no Tweener. After Core() has returned a core, a second
// call to this can be used without a check.
Tweener* Current() {
    World* w = World::Current();
    return w ? w->FindSystem<Tweener>() : nullptr;
}

// Sequence edits are refused once the sequence is running, and on anything that is not a sequence.
TweenCore* EditableSequence(TweenCore* c) {
    // A dead handle is passed over silently; the warning is kept for live tweens that cannot be
    // edited.
    if (!c) return nullptr;
    if (c->kind != TweenCore::Kind::Group || c->started) {
        Debug::LogWarning("Sequence: only a sequence that has not started can be changed");
        return nullptr;
    }
    return c;
}

// Makes room at the front. lastItemAt moves along with the items, so a later Join still lines up
// with the same item.
void ShiftItems(TweenCore& seq, float by) {
    for (TweenCold::Item& it : seq.cold->items)
        it.at += by;
    seq.cold->lastItemAt += by;
    seq.duration += by;
}
}  // namespace

TweenCore* Tween::Core() const {
    Tweener* t = Current();
    return t ? t->Get(*this) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    // ByCurve needs a curve, which this overload does not have, so it falls back to Unset, which
    // stands for kDefaultEase.
    if (TweenCore* c = Core()) c->ease = ease == Ease::ByCurve ? Ease::Unset : ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenCore* c = Core()) {
        c->ease = ease == Ease::ByCurve ? Ease::Unset : ease;
        c->overshoot = overshootOrAmplitude;
        c->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenCore* c = Core()) {
        // The other overloads turn ByCurve away; this one sets it together with the curve it
        // needs.
        c->ease = Ease::ByCurve;
        Current()->LendCurve(*c);
        c->cold->curve.AssignFrom(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = Core()) {
        if (seconds < 0) {
            Debug::LogWarning("Tween: negative delay {0} is treated as 0", seconds);
            seconds = 0;
        }
        // Ignored once started, since Elapsed subtracts the delay from the running time and a late
        // change would shift it.
        if (!c->started) c->delay = seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = Core()) {
        // A sequence needs children of finite length, so an endless loop inside one becomes a
        // single pass.
        if (c->inSequence && loops < 0) loops = 1;
        // Any negative count is stored as -1, meaning endless, and 0 becomes 1: -3 gives -1, 0
        // gives 1, 4 stays 4.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = Core(); c && !c->started) c->relative = relative;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenCore* c = Core(); c && !c->started) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::From() {
    // Applies to value tweens only; a sequence has no start and end value to swap.
    if (TweenCore* c = Core(); c && !c->started && c->kind == TweenCore::Kind::Value) c->isFrom = true;
    return *this;
}

Tween& Tween::SetId(std::string_view id) {
    if (TweenCore* c = Core()) c->cold->id.assign(id);
    return *this;
}

Tween& Tween::SetId(int id) {
    // Ids are kept as text, so SetId(7) and SetId("7") give the same id.
    if (TweenCore* c = Core()) c->cold->id = std::to_string(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (TweenCore* c = Core()) Current()->SetTarget(*c, target);
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool unscaledTime) {
    if (TweenCore* c = Core()) {
        c->unscaled = unscaledTime;
        // A child of a sequence stays where it is, as its sequence drives it; only the time flag
        // above is stored.
        if (!c->inSequence) Current()->MoveToList(*c, type);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (TweenCore* c = Core()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* c = Core()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(TweenCallback f) {
    if (TweenCore* c = Core()) {
        // The bit mirrors whether a function is stored. It is worked out before the move, because
        // f may be empty afterwards. Passing an empty function removes the callback. The other
        // On... setters follow the same pattern.
        c->callbacks = static_cast<std::uint8_t>(f ? c->callbacks | TweenCore::kOnStart
                                                   : c->callbacks & ~TweenCore::kOnStart);
        c->cold->onStart = std::move(f);
    }
    return *this;
}
Tween& Tween::OnUpdate(TweenCallback f) {
    if (TweenCore* c = Core()) {
        c->callbacks = static_cast<std::uint8_t>(f ? c->callbacks | TweenCore::kOnUpdate
                                                   : c->callbacks & ~TweenCore::kOnUpdate);
        c->cold->onUpdate = std::move(f);
    }
    return *this;
}
Tween& Tween::OnStepComplete(TweenCallback f) {
    if (TweenCore* c = Core()) {
        c->callbacks = static_cast<std::uint8_t>(f ? c->callbacks | TweenCore::kOnStepComplete
                                                   : c->callbacks & ~TweenCore::kOnStepComplete);
        c->cold->onStepComplete = std::move(f);
    }
    return *this;
}
Tween& Tween::OnComplete(TweenCallback f) {
    if (TweenCore* c = Core()) {
        c->callbacks = static_cast<std::uint8_t>(f ? c->callbacks | TweenCore::kOnComplete
                                                   : c->callbacks & ~TweenCore::kOnComplete);
        c->cold->onComplete = std::move(f);
    }
    return *this;
}
Tween& Tween::OnKill(TweenCallback f) {
    if (TweenCore* c = Core()) {
        c->callbacks = static_cast<std::uint8_t>(f ? c->callbacks | TweenCore::kOnKill
                                                   : c->callbacks & ~TweenCore::kOnKill);
        c->cold->onKill = std::move(f);
    }
    return *this;
}

// --- sequences ------------------------------------------------------------------------------------

Tween& Tween::Append(Tween t) {
    // The child goes at the sequence's current end, including any interval appended before it: on
    // an empty sequence, AppendInterval(0.5) makes the next Append start at 0.5.
    if (TweenCore* s = EditableSequence(Core())) Current()->Adopt(*s, t, s->duration, false);
    return *this;
}

Tween& Tween::Join(Tween t) {
    // Starts together with the last placed item instead of after it.
    if (TweenCore* s = EditableSequence(Core())) Current()->Adopt(*s, t, s->cold->lastItemAt, true);
    return *this;
}

Tween& Tween::Prepend(Tween t) {
    TweenCore* s = EditableSequence(Core());
    TweenCore* ch = t.Core();
    // Checked before anything moves, so a child that cannot be taken leaves no gap at the front of
    // the timeline.
    if (!s || !ch || ch->inSequence || ch->started) return *this;
    // A child of full length 1.5 moves items at 0 and 2 to 1.5 and 3.5, and is then placed at 0.
    ShiftItems(*s, Tweener::FullLength(*ch));
    Current()->Adopt(*s, t, 0, false);
    return *this;
}

Tween& Tween::Insert(float atTime, Tween t) {
    if (TweenCore* s = EditableSequence(Core())) Current()->Adopt(*s, t, atTime, true);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // An interval is not an item, just a later end. Negative values count as 0, so the timeline
    // cannot shrink.
    if (TweenCore* s = EditableSequence(Core())) s->duration += std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::PrependInterval(float seconds) {
    if (TweenCore* s = EditableSequence(Core())) ShiftItems(*s, std::max(0.0f, seconds));
    return *this;
}

Tween& Tween::AppendCallback(TweenCallback f) {
    if (TweenCore* s = EditableSequence(Core())) {
        TweenCold::Item item;
        // Placed at the end without lengthening the sequence, so a following Append starts at the
        // same moment.
        item.at = s->duration;
        item.callback = std::move(f);
        s->cold->items.push_back(std::move(item));
    }
    return *this;
}

Tween& Tween::InsertCallback(float atTime, TweenCallback f) {
    if (TweenCore* s = EditableSequence(Core())) {
        TweenCold::Item item;
        item.at = std::max(0.0f, atTime);
        item.callback = std::move(f);
        // A callback past the end extends the sequence so that it is reached: with duration 2, one
        // at 3 makes it 3, while one at 1 changes nothing. Items are added in call order, not
        // sorted by time.
        s->duration = std::max(s->duration, item.at);
        s->cold->items.push_back(std::move(item));
    }
    return *this;
}

// --- control --------------------------------------------------------------------------------------

void Tween::Kill(bool complete) {
    // Children are skipped here, and in Complete and Restart, because their sequence controls
    // their progress.
    if (TweenCore* c = Core(); c && !c->inSequence) Current()->Kill(*c, complete);
}

void Tween::Complete() {
    if (TweenCore* c = Core(); c && !c->inSequence) Current()->Complete(*c);
}

void Tween::Pause() {
    // Only a flag changes, so elapsed time is kept and Play continues from the same point.
    if (TweenCore* c = Core()) c->playing = false;
}

void Tween::Play() {
    if (TweenCore* c = Core()) c->playing = true;
}

void Tween::TogglePause() {
    if (TweenCore* c = Core()) c->playing = !c->playing;
}

void Tween::Restart() {
    if (TweenCore* c = Core(); c && !c->inSequence) Current()->Restart(*c);
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenCore* c = Core();
    // The delay is not looked at, so a tween still waiting to begin can count as playing.
    return c && c->playing && !c->complete;
}

bool Tween::IsComplete() const {
    const TweenCore* c = Core();
    return c && c->complete;
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c) return 0;
    if (!includeLoops) return c->duration;
    // Endless tweens report -1, so test for it before doing sums with the result. Three loops of 2
    // seconds give 6; the delay is not included.
    return c->loops < 0 ? -1 : c->duration * static_cast<float>(c->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c) return 0;
    const float active = std::max(0.0f, c->elapsed - c->delay);
    if (includeLoops || c->duration <= 0) return active;
    // Time within the current loop: elapsed 5.5 with delay 1, duration 2 and two completed loops
    // gives 4.5 - 4 = 0.5. During the delay the result is 0.
    return active - static_cast<float>(c->completedLoops) * c->duration;
}

int Tween::CompletedLoops() const {
    const TweenCore* c = Core();
    return c ? c->completedLoops : 0;
}

}  // namespace engine
