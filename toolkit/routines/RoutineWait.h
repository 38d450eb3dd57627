#pragma once
#include <coroutine>
#include <variant>

#include "engine/routine/Routine.h"

namespace Quarn {

// One of the engine's waits, held by value so a step can hand back which wait comes next.
// Default: the next frame.
class RoutineWait {
public:
    using Kind = std::variant<engine::NextFrame, engine::WaitForSeconds, engine::WaitForSecondsRealtime,
                              engine::WaitForFixedUpdate, engine::EndOfFrame, engine::Frames>;

    RoutineWait() = default;
    RoutineWait(engine::NextFrame w) : _wait(w) {}
    RoutineWait(engine::WaitForSeconds w) : _wait(w) {}
    RoutineWait(engine::WaitForSecondsRealtime w) : _wait(w) {}
    RoutineWait(engine::WaitForFixedUpdate w) : _wait(w) {}
    RoutineWait(engine::EndOfFrame w) : _wait(w) {}
    RoutineWait(engine::Frames w) : _wait(w) {}

    const Kind& kind() const { return _wait; }

    struct Awaiter {
        Kind wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const {
            std::visit([h](const auto& w) { w.await_suspend(h); }, wait);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{_wait}; }

private:
    Kind _wait{engine::NextFrame{}};
};

}  // namespace Quarn
