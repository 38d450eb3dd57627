#pragma once
#include <cassert>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine::detail {

// A suspended routine in one of the scheduler's queues. The slot's generation tells, when its turn
// comes, whether the routine is still alive (it changes when the routine ends or is stopped).
struct ParkedRoutine {
    std::coroutine_handle<> handle{};
    std::uint32_t slot = 0, generation = 0;
};

// The next-frame queue. Appending is a compare and a store with growth out of line, so a suspending
// coroutine's park stays small enough not to spill registers on every resume.
class ParkQueue {
public:
    void reserve(std::size_t capacity);
    void push_back(const ParkedRoutine& p) {
        if (_size == _capacity) [[unlikely]]
            Grow();
        _data[_size++] = p;
    }
    // The append without growing; false when full.
    bool TryPush(const ParkedRoutine& p) {
        if (_size == _capacity) [[unlikely]]
            return false;
        _data[_size++] = p;
        return true;
    }
    void clear() { _size = 0; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const ParkedRoutine* data() const { return _data.get(); }
    const ParkedRoutine* begin() const { return _data.get(); }
    const ParkedRoutine* end() const { return _data.get() + _size; }

private:
    void Grow();
    std::unique_ptr<ParkedRoutine[]> _data;
    std::size_t _size = 0, _capacity = 0;
};

// Frame waits that cannot join the next-frame queue: parked before this frame's pass, or for more
// frames than one. Out of line, in the scheduler.
void ParkFramesLater(std::coroutine_handle<> h, int frames);
// Everything but the plain append: a full queue or a wait that is not for the next pass. One call, so
// the awaiting coroutine's fast path keeps few registers.
void ParkNextFrameSlow(std::coroutine_handle<> h, int frames);

// The running scheduler's current routine and next-frame queue. Kept in a header the waits can see,
// so the most common wait parks with one store into a reserved buffer and no call.
struct ResumeContext {
    // Routines for the next routine pass, in park order.
    ParkQueue nextFrame;
    const std::int64_t* frame = nullptr;     // the engine clock's frame count
    bool afterPass = false;                  // this frame's routine pass has begun; cleared at frame end
    std::uint32_t slot = 0, generation = 0;  // the routine being resumed (slot 0: none)

    static ResumeContext* s_active;

    static ResumeContext& Active() {
        assert(s_active && "a wait was awaited with no routine scheduler");
        return *s_active;
    }

    void ParkNextFrame(std::coroutine_handle<> h, int frames) {
        assert(slot && "a wait was awaited outside a started routine");
        if (frames <= 1 && afterPass && nextFrame.TryPush(ParkedRoutine{h, slot, generation})) [[likely]]
            return;
        ParkNextFrameSlow(h, frames);
    }
};

}  // namespace engine::detail
