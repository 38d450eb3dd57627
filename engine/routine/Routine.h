#pragma once
// Timed routines as C++20 coroutines:
//
//   engine::Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) { Toggle(); co_await engine::WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Blink(3));
//
// A routine started on a behaviour runs at once up to its first wait, then the frame loop resumes it.
// It stops when its object is deactivated or destroyed.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/ResumeContext.h"

namespace engine {

class Behaviour;
class RoutineScheduler;

namespace detail {
void* AllocateFrame(std::size_t size);
void FreeFrame(void* p, std::size_t size) noexcept;
}  // namespace detail

class Routine {
public:
    struct promise_type {
        RoutineHandle self{};
        std::coroutine_handle<> continuation{};  // the routine awaiting this one, when nested
        bool nested = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
        static void operator delete(void* p, std::size_t size) noexcept { detail::FreeFrame(p, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = o._h;
            o._h = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(_h); }
    Handle Release() {
        Handle h = _h;
        _h = {};
        return h;
    }

    // `co_await Child();` runs the child inside this routine and continues when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    explicit Routine(Handle h) : _h(h) {}
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h{};
};

// --- waits -----------------------------------------------------------------------------------------

// Resume in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::ResumeContext::Active().ParkNextFrame(h, 1);
    }
    void await_resume() const noexcept {}
};

// Resume once `seconds` of scaled game time have passed (never while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resume once `seconds` of real (unscaled) time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resume after the next fixed step's FixedUpdate and physics.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resume at the end of this frame (the next one when already there).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resume in the first later frame in which the predicate holds (polled once per frame after Update).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resume after `count` frames (at least one).
struct Frames {
    int count = 1;
    explicit Frames(int n) : count(n) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::ResumeContext::Active().ParkNextFrame(h, count);
    }
    void await_resume() const noexcept {}
};

// Wait for a routine started elsewhere to finish (or be stopped).
struct WaitFor {
    RoutineHandle routine;
    explicit WaitFor(RoutineHandle r) : routine(r) {}
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// An asynchronous delay in real milliseconds; the continuation runs on the main thread's frame loop.
inline WaitForSecondsRealtime DelayMilliseconds(int ms) {
    return WaitForSecondsRealtime(static_cast<float>(ms) / 1000.0f);
}

// A routine with no owner: it runs until it ends or the engine goes (async work, not tied to an object).
RoutineHandle StartDetached(Routine routine);
void StopRoutine(RoutineHandle handle);

}  // namespace engine
