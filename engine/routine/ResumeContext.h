#pragma once
#include <cassert>
#include <coroutine>
#include <cstdint>
#include <vector>

namespace engine::detail {

// A suspended routine in one of the scheduler's queues. The slot's generation tells, when its turn
// comes, whether the routine is still alive (it changes when the routine ends or is stopped).
struct ParkedRoutine {
    std::coroutine_handle<> handle{};
    std::uint32_t slot = 0, generation = 0;
};

// Frame waits that cannot join the next-frame queue: parked before this frame's pass, or for more
// frames than one. Out of line, in the scheduler.
void ParkFramesLater(std::coroutine_handle<> h, int frames);

// The running scheduler's current routine and next-frame queue. Kept in a header the waits can see,
// so the most common wait parks with one store into a reserved buffer and no call.
struct ResumeContext {
    // Routines for the next routine pass, in park order.
    std::vector<ParkedRoutine> nextFrame;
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
        if (frames <= 1 && afterPass)
            nextFrame.push_back(ParkedRoutine{h, slot, generation});
        else
            ParkFramesLater(h, frames);
    }
};

}  // namespace engine::detail
