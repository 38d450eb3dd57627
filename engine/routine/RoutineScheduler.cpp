#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
bool Later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}
constexpr std::size_t kReserve = 256;
}  // namespace

void detail::ParkQueue::reserve(std::size_t capacity) {
    if (capacity <= _capacity) return;
    auto grown = std::make_unique<ParkedRoutine[]>(capacity);
    std::copy(begin(), end(), grown.get());
    _data = std::move(grown);
    _capacity = capacity;
}

void detail::ParkQueue::Grow() {
    reserve(_capacity ? _capacity * 2 : kReserve);
}

RoutineScheduler* RoutineScheduler::s_instance = nullptr;
detail::ResumeContext* detail::ResumeContext::s_active = nullptr;

// The context names `p` while it runs. Start, which can run inside another routine, puts the outer one
// back; a stop asked for while a routine is on the stack waits until the resume returns.
inline void RoutineScheduler::Resume(const Parked& p) {
    if (!Valid(p)) return;
    _context.slot = p.slot;
    _context.generation = p.generation;
    p.handle.resume();
    _context.slot = 0;
    if (!_deferredStops.empty()) [[unlikely]]
        StopDeferred();
}

bool RoutineScheduler::OnStack(std::uint32_t slot) const {
    return slot == _context.slot || std::find(_outer.begin(), _outer.end(), slot) != _outer.end();
}

void RoutineScheduler::StopDeferred() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _deferredStops.size(); ++i) {
        const RoutineHandle h = _deferredStops[i];
        if (!IsRunning(h)) continue;  // ended on its own meanwhile
        if (OnStack(h.slot))
            _deferredStops[kept++] = h;
        else
            Destroy(h.slot);
    }
    _deferredStops.resize(kept);
}

RoutineScheduler::RoutineScheduler() {
    s_instance = this;
    // Routines end with their behaviour, and when its object is deactivated.
    if (World* w = World::Current()) {
        w->WatchComponents<Behaviour>(*this);
        w->WatchActivation(*this);
    }
    detail::ResumeContext::s_active = &_context;
    _context.frame = Engine::Exists() ? &Engine::Current().clock().frameCount : &_noFrame;
    _entries.reserve(kReserve);
    _generations.reserve(kReserve);
    _outer.reserve(16);
    _deferredStops.reserve(16);
    _stopScratch.reserve(64);
    _dying.reserve(64);
    _entries.emplace_back();  // slot 0 means "no routine"
    _generations.push_back(0);
    _context.nextFrame.reserve(kReserve);
    _nextFrameSwap.reserve(kReserve);
    for (auto* q : {&_fixed, &_fixedSwap, &_endOfFrame, &_endOfFrameSwap})
        q->reserve(kReserve);
    _laterFrames.reserve(kReserve);
    _laterFramesSwap.reserve(kReserve);
    _predicates.reserve(64);
    _predicatesSwap.reserve(64);
    _scaled.reserve(kReserve);
    _realtime.reserve(64);
    _timedHold.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
    for (std::uint32_t i = 1; i < _entries.size(); ++i)
        if (!_entries[i].stack.empty()) Destroy(i);
    if (s_instance == this) s_instance = nullptr;
    if (detail::ResumeContext::s_active == &_context) detail::ResumeContext::s_active = nullptr;
}

RoutineScheduler* RoutineScheduler::Current() {
    return s_instance;
}

RoutineScheduler& RoutineScheduler::Get() {
    return s_instance ? *s_instance : Engine::Current().world().GetSystem<RoutineScheduler>();
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectHandle owner, ObjectHandle ownerObject) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
        _generations.push_back(0);
    }
    // Shared by every world, so a handle kept across worlds never matches a newer routine.
    static std::uint32_t s_generation = 0;
    const std::uint32_t generation = ++s_generation == 0 ? ++s_generation : s_generation;
    _generations[slot] = generation;
    Entry& e = _entries[slot];
    e.owner = owner;
    e.ownerObject = ownerObject;
    e.stack.clear();
    e.stack.push_back(h);
    e.waiters.clear();
    Link(_byOwner, slot, owner);
    Link(_byObject, slot, ownerObject);
    ++_live;
    const RoutineHandle self{slot, generation};
    h.promise().self = self;
    // Runs at once up to its first wait, as starting a routine does.
    const std::uint32_t outerSlot = _context.slot, outerGeneration = _context.generation;
    if (outerSlot) _outer.push_back(outerSlot);
    Resume(Parked{h, slot, generation});
    if (outerSlot) _outer.pop_back();
    _context.slot = outerSlot;
    _context.generation = outerGeneration;
    return self;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return h.generation != 0 && h.slot < _generations.size() && _generations[h.slot] == h.generation;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (!IsRunning(h)) return;
    if (OnStack(h.slot)) {
        // Its frame is executing: it goes when it next suspends.
        if (std::find(_deferredStops.begin(), _deferredStops.end(), h) == _deferredStops.end())
            _deferredStops.push_back(h);
        return;
    }
    Destroy(h.slot);
}

void RoutineScheduler::Link(OwnerLists& lists, std::uint32_t slot, ObjectHandle owner) {
    if (owner.IsNull()) return;
    if (owner.index >= lists.head.size()) lists.head.resize(owner.index + 1, 0);
    Entry& e = _entries[slot];
    const std::uint32_t first = lists.head[owner.index];
    e.*lists.prev = 0;
    e.*lists.next = first;
    if (first) _entries[first].*lists.prev = slot;
    lists.head[owner.index] = slot;
}

void RoutineScheduler::Unlink(OwnerLists& lists, std::uint32_t slot, ObjectHandle owner) {
    if (owner.IsNull()) return;
    Entry& e = _entries[slot];
    const std::uint32_t prev = e.*lists.prev, next = e.*lists.next;
    if (prev)
        _entries[prev].*lists.next = next;
    else
        lists.head[owner.index] = next;
    if (next) _entries[next].*lists.prev = prev;
    e.*lists.prev = e.*lists.next = 0;
}

void RoutineScheduler::Collect(const OwnerLists& lists, ObjectHandle owner, ObjectHandle Entry::*key) {
    if (owner.index >= lists.head.size()) return;
    const std::size_t first = _stopScratch.size();
    for (std::uint32_t s = lists.head[owner.index]; s; s = _entries[s].*lists.next)
        if (_entries[s].*key == owner && !_entries[s].stack.empty()) _stopScratch.push_back({s, _generations[s]});
    std::reverse(_stopScratch.begin() + static_cast<std::ptrdiff_t>(first), _stopScratch.end());
}

void RoutineScheduler::StopAllOwnedBy(ObjectHandle owner) {
    if (_live == 0 || owner.IsNull()) return;
    // Listed first, stopped after: a routine's frame may stop others as it is destroyed. Calls made
    // from there use the list's end and leave it as they found it.
    const std::size_t base = _stopScratch.size();
    Collect(_byOwner, owner, &Entry::owner);
    Collect(_byObject, owner, &Entry::ownerObject);
    for (std::size_t i = base; i < _stopScratch.size(); ++i)
        Stop(_stopScratch[i]);
    _stopScratch.resize(base);
}

void RoutineScheduler::Destroy(std::uint32_t slot) {
    // Released before its frames go: a destructor in them that stops this routine, stops another or
    // starts one finds the entry free and its own slot no longer running. Each nested frame is owned
    // by the entry, not by its parent; innermost first.
    const std::size_t base = _dying.size();
    std::vector<std::coroutine_handle<>>& stack = _entries[slot].stack;
    _dying.insert(_dying.end(), stack.begin(), stack.end());
    stack.clear();
    Release(slot);
    while (_dying.size() > base) {
        const std::coroutine_handle<> h = _dying.back();
        _dying.pop_back();
        h.destroy();
    }
}

void RoutineScheduler::Release(std::uint32_t slot) {
    Entry& e = _entries[slot];
    WakeWaiters(e);
    Unlink(_byOwner, slot, e.owner);
    Unlink(_byObject, slot, e.ownerObject);
    _generations[slot] = 0;
    e.owner = {};
    e.ownerObject = {};
    _free.push_back(slot);
    --_live;
}

void RoutineScheduler::WakeWaiters(Entry& e) {
    for (std::uint32_t w : e.waiters) {
        const Entry& we = _entries[w];
        if (_generations[w] == 0 || we.stack.empty()) continue;
        // Resume the waiter in the next routine pass, this frame's if it is still to come.
        _laterFrames.push_back(Stamped{Parked{we.stack.back(), w, _generations[w]}, *_context.frame - 1, 1});
    }
    e.waiters.clear();
}

void RoutineScheduler::Finished(RoutineHandle self) {
    // Called from the root frame's final suspend: the frame is done, free the entry.
    if (_generations[self.slot] != self.generation) return;
    _entries[self.slot].stack.clear();  // the frame destroys itself
    Release(self.slot);
}

void RoutineScheduler::PushNested(std::coroutine_handle<> child) {
    if (_context.slot) _entries[_context.slot].stack.push_back(child);
}

void RoutineScheduler::PopNested() {
    if (_context.slot && _entries[_context.slot].stack.size() > 1) _entries[_context.slot].stack.pop_back();
}

RoutineScheduler::Parked RoutineScheduler::MakeParked(std::coroutine_handle<> h) const {
    assert(_context.slot && "a wait was awaited outside a started routine");
    return Parked{h, _context.slot, _context.generation};
}

RoutineScheduler::Stamped RoutineScheduler::MakeStamped(std::coroutine_handle<> h) const {
    return Stamped{MakeParked(h), *_context.frame, 1};
}

void RoutineScheduler::ParkNextFrame(std::coroutine_handle<> h, int frames) {
    _context.ParkNextFrame(h, frames);
}

void RoutineScheduler::ParkFramesLater(std::coroutine_handle<> h, int frames) {
    Stamped s = MakeStamped(h);
    s.remaining = std::max(1, frames);
    _laterFrames.push_back(s);
}

void detail::ParkFramesLater(std::coroutine_handle<> h, int frames) {
    RoutineScheduler::Get().ParkFramesLater(h, frames);
}

void detail::ParkNextFrameSlow(std::coroutine_handle<> h, int frames) {
    ResumeContext& c = ResumeContext::Active();
    if (frames <= 1 && c.afterPass)
        c.nextFrame.push_back(ParkedRoutine{h, c.slot, c.generation});
    else
        ParkFramesLater(h, frames);
}

void RoutineScheduler::ParkSeconds(std::coroutine_handle<> h, float seconds, bool realtime) {
    const double now = realtime ? Time::realtimeSinceStartup() : Time::timeAsDouble();
    auto& heap = realtime ? _realtime : _scaled;
    heap.push_back(Timed{now + std::max(0.0, static_cast<double>(seconds)), ++_seq, MakeStamped(h)});
    std::push_heap(heap.begin(), heap.end(), [](const Timed& a, const Timed& b) { return Later(a, b); });
}

void RoutineScheduler::ParkFixed(std::coroutine_handle<> h) {
    _fixed.push_back(MakeParked(h));
}
void RoutineScheduler::ParkEndOfFrame(std::coroutine_handle<> h) {
    _endOfFrame.push_back(MakeParked(h));
}

void RoutineScheduler::ParkPredicate(std::coroutine_handle<> h, const std::function<bool()>* pred,
                                     bool until) {
    _predicates.push_back(Predicate{MakeStamped(h), pred, until});
}

void RoutineScheduler::ParkOn(std::coroutine_handle<> h, RoutineHandle target) {
    if (!IsRunning(target)) {
        Stamped s = MakeStamped(h);
        s.frame -= 1;  // already over: the next routine pass, even this frame's
        _laterFrames.push_back(s);
        return;
    }
    _entries[target.slot].waiters.push_back(MakeParked(h).slot);
}

void RoutineScheduler::RunTimed(std::vector<Timed>& heap, double now) {
    const std::int64_t frame = *_context.frame;
    auto later = [](const Timed& a, const Timed& b) { return Later(a, b); };
    _timedHold.clear();
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Timed t = heap.back();
        heap.pop_back();
        if (!Valid(t.s.p)) continue;
        if (t.s.frame >= frame) {
            _timedHold.push_back(t);  // parked this frame: not before the next one
            continue;
        }
        Resume(t.s.p);
    }
    for (const Timed& t : _timedHold) {
        heap.push_back(t);
        std::push_heap(heap.begin(), heap.end(), later);
    }
}

void RoutineScheduler::Update() {
    const std::int64_t frame = *_context.frame;
    // From here to the frame's end, frame waits go straight to the next pass.
    _context.afterPass = true;
    if (_live == 0) return;

    // Both queues are taken before anything runs: what parks during the pass waits for the next one.
    _nextFrameSwap.clear();
    std::swap(_context.nextFrame, _nextFrameSwap);
    _laterFramesSwap.clear();
    std::swap(_laterFrames, _laterFramesSwap);

    // The common case: parked after the last pass, for one frame. Nothing to check but liveness.
    // Resume, inlined, less clearing the current routine between two resumes (nothing runs there). Frames
    // are touched once a frame and leave L1 in between, so fetch a few ahead of the resume.
    constexpr std::size_t kAhead = 4;
    const Parked* next = _nextFrameSwap.data();
    const std::size_t count = _nextFrameSwap.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) [[likely]]
            __builtin_prefetch(next[i + kAhead].handle.address(), 1);
        const Parked& p = next[i];
        if (!Valid(p)) [[unlikely]]
            continue;
        _context.slot = p.slot;
        _context.generation = p.generation;
        p.handle.resume();
        if (!_deferredStops.empty()) [[unlikely]] {
            _context.slot = 0;
            StopDeferred();
        }
    }
    _context.slot = 0;
    for (Stamped& s : _laterFramesSwap) {
        if (!Valid(s.p)) continue;
        if (s.frame >= frame) {
            _laterFrames.push_back(s);  // parked earlier in this frame
        } else if (--s.remaining > 0) {
            s.frame = frame;
            _laterFrames.push_back(s);
        } else {
            Resume(s.p);
        }
    }
    RunTimed(_scaled, Time::timeAsDouble());
    RunTimed(_realtime, Time::realtimeSinceStartup());

    _predicatesSwap.clear();
    std::swap(_predicates, _predicatesSwap);
    for (const Predicate& w : _predicatesSwap) {
        if (!Valid(w.s.p)) continue;
        if (w.s.frame >= frame) {
            _predicates.push_back(w);
            continue;
        }
        const bool value = (*w.pred)();
        if (value == w.until)
            Resume(w.s.p);
        else
            _predicates.push_back(w);
    }
}

// Between here and the next pass a frame wait may be parked before that frame's pass, so it is stamped.
void RoutineScheduler::FrameEnd() {
    _context.afterPass = false;
}

void RoutineScheduler::FixedStep() {
    if (_fixed.empty()) return;
    _fixedSwap.clear();
    std::swap(_fixed, _fixedSwap);
    for (const Parked& p : _fixedSwap)
        Resume(p);
}

void RoutineScheduler::EndOfFrame() {
    if (_endOfFrame.empty()) return;
    _endOfFrameSwap.clear();
    std::swap(_endOfFrame, _endOfFrameSwap);
    for (const Parked& p : _endOfFrameSwap)
        Resume(p);
}

void RoutineScheduler::OnActiveChanged(GameObject& go, bool active) {
    if (!active) StopAllOwnedBy(go.handle());
}

void RoutineScheduler::OnDestroying(Object& o) {
    StopAllOwnedBy(o.handle());  // a behaviour: the only components watched
}

// --- promise and awaiters ---------------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    std::coroutine_handle<> next = p.continuation ? p.continuation : std::noop_coroutine();
    RoutineScheduler* s = RoutineScheduler::Current();
    if (p.nested) {
        if (s) s->PopNested();
    } else if (s) {
        s->Finished(p.self);
    }
    h.destroy();
    return next;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception in a routine");
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) {
    child.promise().continuation = parent;
    child.promise().nested = true;
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->PushNested(child);
    return child;
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkSeconds(h, seconds, false);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkSeconds(h, seconds, true);
}
void WaitForFixedUpdate::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkFixed(h);
}
void EndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkEndOfFrame(h);
}
void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkPredicate(h, &predicate, true);
}
void WaitWhile::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkPredicate(h, &predicate, false);
}
void WaitFor::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkOn(h, routine);
}

// --- starting and stopping ---------------------------------------------------------------------------

RoutineHandle StartDetached(Routine routine) {
    if (!Engine::Exists()) return {};
    return RoutineScheduler::Get().Start(std::move(routine), {}, {});
}

void StopRoutine(RoutineHandle handle) {
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->Stop(handle);
}

bool RoutineHandle::IsRunning() const {
    const RoutineScheduler* s = RoutineScheduler::Current();
    return s && s->IsRunning(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine) return {};
    if (!gameObject().activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '{}' is inactive!", name());
        return {};
    }
    return RoutineScheduler::Get().Start(std::move(routine), handle(), gameObject().handle());
}

void Behaviour::StopCoroutine(RoutineHandle h) {
    StopRoutine(h);
}

void Behaviour::StopAllCoroutines() {
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->StopAllOwnedBy(handle());
}

}  // namespace engine
