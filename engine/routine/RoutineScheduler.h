#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/System.h"
#include "engine/routine/ResumeContext.h"
#include "engine/routine/Routine.h"

namespace engine {

// Parks suspended routines by wait kind and resumes them in the frame loop's phases. Entries and
// queues are reused, and coroutine frames come from a pool, so a steady frame allocates nothing.
class RoutineScheduler final : public System {
public:
    RoutineScheduler();
    ~RoutineScheduler() override;

    static RoutineScheduler* Current();
    static RoutineScheduler& Get();

    RoutineHandle Start(Routine routine, ObjectHandle owner, ObjectHandle ownerObject);
    void Stop(RoutineHandle h);
    void StopAllOwnedBy(ObjectHandle owner);
    bool IsRunning(RoutineHandle h) const;
    std::size_t runningCount() const { return _live; }

    // Awaiters park the coroutine that is running now.
    void ParkNextFrame(std::coroutine_handle<> h, int frames = 1);
    void ParkFramesLater(std::coroutine_handle<> h, int frames);
    void ParkSeconds(std::coroutine_handle<> h, float seconds, bool realtime);
    void ParkFixed(std::coroutine_handle<> h);
    void ParkEndOfFrame(std::coroutine_handle<> h);
    void ParkPredicate(std::coroutine_handle<> h, const std::function<bool()>* pred, bool until);
    void ParkOn(std::coroutine_handle<> h, RoutineHandle target);
    void PushNested(std::coroutine_handle<> child);
    void PopNested();
    void Finished(RoutineHandle self);

    int order() const override { return 0; }
    void FixedStep() override;
    void Update() override;
    void EndOfFrame() override;
    void FrameEnd() override;
    void OnActiveChanged(GameObject& go, bool active) override;
    void OnDestroying(Object& o) override;

private:
    using Parked = detail::ParkedRoutine;
    // Cold per-routine data, touched when routines start, nest, finish or stop.
    struct Entry {
        ObjectHandle owner{};                        // the behaviour
        ObjectHandle ownerObject{};                  // its game object
        std::vector<std::coroutine_handle<>> stack;  // root first, innermost nested routine last
        std::vector<std::uint32_t> waiters;          // entries parked on this one (slot indexes)
        // The other routines of the same behaviour and of the same object (slots; 0 ends a list).
        std::uint32_t prevOfOwner = 0, nextOfOwner = 0, prevOfObject = 0, nextOfObject = 0;
    };
    // The routines of each owner, by the owner's slot in the world, newest first.
    struct OwnerLists {
        std::vector<std::uint32_t> head;  // by object slot index; 0: none
        std::uint32_t Entry::*prev;
        std::uint32_t Entry::*next;
    };
    // A parked routine that remembers when it parked, for waits that must not end in that frame.
    struct Stamped {
        Parked p;
        std::int64_t frame = 0;
        int remaining = 1;  // frame waits: routine passes still to wait
    };
    struct Timed {
        double due;
        std::uint64_t seq;
        Stamped s;
    };
    struct Predicate {
        Stamped s;
        const std::function<bool()>* pred;
        bool until;
    };

    Parked MakeParked(std::coroutine_handle<> h) const;
    Stamped MakeStamped(std::coroutine_handle<> h) const;
    bool Valid(const Parked& p) const { return _generations[p.slot] == p.generation; }
    bool OnStack(std::uint32_t slot) const;
    void StopDeferred();
    // Inlined into the queue loops: it is the per-routine cost of every frame.
    [[gnu::always_inline]] inline void Resume(const Parked& p);
    void Destroy(std::uint32_t slot);
    void Release(std::uint32_t slot);
    void RunTimed(std::vector<Timed>& heap, double now);
    void WakeWaiters(Entry& e);
    void Link(OwnerLists& lists, std::uint32_t slot, ObjectHandle owner);
    void Unlink(OwnerLists& lists, std::uint32_t slot, ObjectHandle owner);
    // Appends the running routines of `owner` in `lists` to _stopScratch, oldest first.
    void Collect(const OwnerLists& lists, ObjectHandle owner, ObjectHandle Entry::*key);

    static RoutineScheduler* s_instance;  // the running world's; looked up on every wait, so kept at hand

    std::vector<Entry> _entries;
    // Per slot, read on every resume: dense so the liveness check stays in cache. 0: free.
    std::vector<std::uint32_t> _generations;
    std::vector<std::uint32_t> _outer;          // slots of routines that started the one running now
    std::vector<RoutineHandle> _deferredStops;  // stopped while on the stack; they go when they suspend
    OwnerLists _byOwner{{}, &Entry::prevOfOwner, &Entry::nextOfOwner};
    OwnerLists _byObject{{}, &Entry::prevOfObject, &Entry::nextOfObject};
    std::vector<RoutineHandle> _stopScratch;  // StopAllOwnedBy's list, shared by nested calls
    std::vector<std::coroutine_handle<>> _dying;  // frames of stopped routines, destroyed after release
    std::vector<std::uint32_t> _free;
    std::size_t _live = 0;
    std::uint64_t _seq = 0;
    std::int64_t _noFrame = 0;  // the frame counter when there is no engine clock

    detail::ResumeContext _context;  // current routine and the next-frame queue
    detail::ParkQueue _nextFrameSwap;
    std::vector<Stamped> _laterFrames, _laterFramesSwap;
    std::vector<Parked> _fixed, _fixedSwap;
    std::vector<Parked> _endOfFrame, _endOfFrameSwap;
    std::vector<Predicate> _predicates, _predicatesSwap;
    std::vector<Timed> _scaled, _realtime, _timedHold;
};

}  // namespace engine
