#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
constexpr std::size_t kReserve = 256;
}  // namespace

RoutineScheduler* RoutineScheduler::s_instance = nullptr;

RoutineScheduler::RoutineScheduler() {
    s_instance = this;
    _entries.reserve(kReserve);
    _entries.emplace_back();  // slot 0 means "no routine"
    for (auto* q : {&_nextFrame, &_nextFrameSwap, &_fixed, &_fixedSwap, &_endOfFrame, &_endOfFrameSwap})
        q->reserve(kReserve);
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
}

RoutineScheduler* RoutineScheduler::Current() { return s_instance; }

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
    }
    static std::uint32_t s_generation = 0;
    Entry& e = _entries[slot];
    e.generation = ++s_generation == 0 ? ++s_generation : s_generation;
    e.owner = owner;
    e.ownerObject = ownerObject;
    e.stack.clear();
    e.stack.push_back(h);
    e.waiters.clear();
    e.stopRequested = false;
    e.running = 0;
    ++_live;
    const RoutineHandle self{slot, e.generation};
    h.promise().self = self;
    // Runs at once up to its first wait, as starting a routine does.
    Resume(Parked{slot, e.generation, h, Time::frameCount(), 0});
    return self;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return h.generation != 0 && h.slot < _entries.size() && _entries[h.slot].generation == h.generation;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (!IsRunning(h)) return;
    Entry& e = _entries[h.slot];
    if (e.running > 0) {
        e.stopRequested = true;  // it is on the stack now; it goes when it next suspends
        return;
    }
    Destroy(h.slot);
}

void RoutineScheduler::StopAllOwnedBy(ObjectHandle owner) {
    if (_live == 0) return;
    for (std::uint32_t i = 1; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.generation != 0 && !e.stack.empty() && (e.owner == owner || e.ownerObject == owner))
            Stop(RoutineHandle{i, e.generation});
    }
}

void RoutineScheduler::Destroy(std::uint32_t slot) {
    Entry& e = _entries[slot];
    // Innermost first: each nested frame is owned by the entry, not by its parent.
    while (!e.stack.empty()) {
        std::coroutine_handle<> h = e.stack.back();
        e.stack.pop_back();
        h.destroy();
    }
    WakeWaiters(e);
    e.generation = 0;
    e.owner = {};
    e.ownerObject = {};
    _free.push_back(slot);
    --_live;
}

void RoutineScheduler::WakeWaiters(Entry& e) {
    for (std::uint32_t w : e.waiters) {
        Entry& we = _entries[w];
        if (we.generation == 0 || we.stack.empty()) continue;
        // Resume the waiter in the next routine pass.
        Parked p{w, we.generation, we.stack.back(), Time::frameCount() - 1, 1};
        _nextFrame.push_back(p);
    }
    e.waiters.clear();
}

void RoutineScheduler::Finished(RoutineHandle self) {
    // Called from the root frame's final suspend: the frame is done, free the entry.
    Entry& e = _entries[self.slot];
    if (e.generation != self.generation) return;
    e.stack.clear();  // the frame destroys itself
    WakeWaiters(e);
    e.generation = 0;
    e.owner = {};
    e.ownerObject = {};
    _free.push_back(self.slot);
    --_live;
}

void RoutineScheduler::PushNested(std::coroutine_handle<> child) {
    if (_current) _entries[_current].stack.push_back(child);
}

void RoutineScheduler::PopNested() {
    if (_current && _entries[_current].stack.size() > 1) _entries[_current].stack.pop_back();
}

RoutineScheduler::Parked RoutineScheduler::MakeParked(std::coroutine_handle<> h) const {
    assert(_current && "a wait was awaited outside a started routine");
    return Parked{_current, _entries[_current].generation, h, Time::frameCount(), 0};
}

void RoutineScheduler::Resume(const Parked& p) {
    if (!Valid(p)) return;
    const std::uint32_t prev = _current;
    _current = p.slot;
    ++_entries[p.slot].running;
    p.handle.resume();
    // The entry may have finished (and even been reused by a routine started inside); check generation.
    Entry& e = _entries[p.slot];
    if (e.generation == p.generation) {
        --e.running;
        if (e.stopRequested && e.running == 0) Destroy(p.slot);
    }
    _current = prev;
}

void RoutineScheduler::ParkNextFrame(std::coroutine_handle<> h, int frames) {
    Parked p = MakeParked(h);
    p.remaining = std::max(1, frames);
    _nextFrame.push_back(p);
}

void RoutineScheduler::ParkSeconds(std::coroutine_handle<> h, float seconds, bool realtime) {
    const float now = realtime ? static_cast<float>(Time::realtimeSinceStartup()) : Time::time();
    auto& heap = realtime ? _realtime : _scaled;
    heap.push_back(Timed{now + std::max(0.0f, seconds), ++_seq, MakeParked(h)});
    std::push_heap(heap.begin(), heap.end(), [](const Timed& a, const Timed& b) { return Later(a, b); });
}

void RoutineScheduler::ParkFixed(std::coroutine_handle<> h) { _fixed.push_back(MakeParked(h)); }
void RoutineScheduler::ParkEndOfFrame(std::coroutine_handle<> h) { _endOfFrame.push_back(MakeParked(h)); }

void RoutineScheduler::ParkPredicate(std::coroutine_handle<> h, const std::function<bool()>* pred, bool until) {
    _predicates.push_back(Predicate{MakeParked(h), pred, until});
}

void RoutineScheduler::ParkOn(std::coroutine_handle<> h, RoutineHandle target) {
    Parked p = MakeParked(h);
    if (!IsRunning(target)) {
        p.remaining = 1;
        p.frame -= 1;
        _nextFrame.push_back(p);
        return;
    }
    _entries[target.slot].waiters.push_back(p.slot);
}

void RoutineScheduler::RunTimed(std::vector<Timed>& heap, float now) {
    const std::int64_t frame = Time::frameCount();
    auto later = [](const Timed& a, const Timed& b) { return Later(a, b); };
    _timedHold.clear();
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Timed t = heap.back();
        heap.pop_back();
        if (!Valid(t.p)) continue;
        if (t.p.frame >= frame) {
            _timedHold.push_back(t);  // parked this frame: not before the next one
            continue;
        }
        Resume(t.p);
    }
    for (const Timed& t : _timedHold) {
        heap.push_back(t);
        std::push_heap(heap.begin(), heap.end(), later);
    }
}

void RoutineScheduler::Update() {
    if (_live == 0) return;
    const std::int64_t frame = Time::frameCount();
    _nextFrameSwap.clear();
    std::swap(_nextFrame, _nextFrameSwap);
    for (Parked& p : _nextFrameSwap) {
        if (!Valid(p)) continue;
        if (p.frame >= frame) {
            _nextFrame.push_back(p);
        } else if (--p.remaining > 0) {
            p.frame = frame;
            _nextFrame.push_back(p);
        } else {
            Resume(p);
        }
    }
    RunTimed(_scaled, Time::time());
    RunTimed(_realtime, static_cast<float>(Time::realtimeSinceStartup()));

    _predicatesSwap.clear();
    std::swap(_predicates, _predicatesSwap);
    for (const Predicate& w : _predicatesSwap) {
        if (!Valid(w.p)) continue;
        if (w.p.frame >= frame) {
            _predicates.push_back(w);
            continue;
        }
        const bool value = (*w.pred)();
        if (value == w.until)
            Resume(w.p);
        else
            _predicates.push_back(w);
    }
}

void RoutineScheduler::FixedStep() {
    if (_fixed.empty()) return;
    _fixedSwap.clear();
    std::swap(_fixed, _fixedSwap);
    for (const Parked& p : _fixedSwap) Resume(p);
}

void RoutineScheduler::EndOfFrame() {
    if (_endOfFrame.empty()) return;
    _endOfFrameSwap.clear();
    std::swap(_endOfFrame, _endOfFrameSwap);
    for (const Parked& p : _endOfFrameSwap) Resume(p);
}

void RoutineScheduler::OnActiveChanged(GameObject& go, bool active) {
    if (!active) StopAllOwnedBy(go.handle());
}

void RoutineScheduler::OnDestroying(Object& o) {
    if (dynamic_cast<Behaviour*>(&o)) StopAllOwnedBy(o.handle());
}

// --- promise and awaiters ---------------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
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

void NextFrame::await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::Get().ParkNextFrame(h); }
void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkSeconds(h, seconds, false);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkSeconds(h, seconds, true);
}
void WaitForFixedUpdate::await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::Get().ParkFixed(h); }
void EndOfFrame::await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::Get().ParkEndOfFrame(h); }
void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkPredicate(h, &predicate, true);
}
void WaitWhile::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Get().ParkPredicate(h, &predicate, false);
}
void Frames::await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::Get().ParkNextFrame(h, count); }
void WaitFor::await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::Get().ParkOn(h, routine); }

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

void Behaviour::StopCoroutine(RoutineHandle h) { StopRoutine(h); }

void Behaviour::StopAllCoroutines() {
    if (RoutineScheduler* s = RoutineScheduler::Current()) s->StopAllOwnedBy(handle());
}

}  // namespace engine
