#pragma once

namespace engine {

// Held while engine-side code calls out to game code and goes on afterwards (a frame, an event, a
// hub's raise). An object destroyed at once meanwhile is dead to every handle at once, but its memory
// stays until the outermost scope closes, so the caller can still read its own members and see that
// it is gone. Nesting is free; the frame loop holds one for the whole frame.
class CallbackScope {
public:
    CallbackScope() noexcept { ++s_depth; }
    ~CallbackScope() {
        if (--s_depth == 0 && s_pending) ReleaseDeferred();
    }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    static bool IsOpen() noexcept { return s_depth > 0; }

private:
    friend class World;
    static void ReleaseDeferred();

    static inline int s_depth = 0;
    static inline bool s_pending = false;
};

}  // namespace engine
