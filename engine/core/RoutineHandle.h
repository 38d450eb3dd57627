#pragma once
#include <cstdint>

namespace engine {

// A started routine, as StartCoroutine returns it. Empty when nothing was started.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: empty

    explicit operator bool() const { return generation != 0; }
    // True while the routine has not finished or been stopped.
    bool IsRunning() const;
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
