#pragma once
#include <string_view>

#include "engine/core/Debug.h"

namespace engine {

class Object;

namespace detail {
// Logs the exception being handled as one line naming the hook and the object it was called on.
void LogHookException(std::string_view phase, const Object& target) noexcept;
// Logs the exception being handled as one line naming the callback.
void LogCallbackException(std::string_view callback) noexcept;
}  // namespace detail

// Calls one hook of `target` for the engine. While it runs the log names the hook and the object; an
// exception it throws is logged naming both, and the caller goes on with its frame.
template <class F>
void CallHook(std::string_view phase, const Object& target, F&& call) noexcept {
    const Debug::Context outer = Debug::CurrentContext();
    Debug::SetContext(phase, &target);
    try {
        call();
    } catch (...) {
        detail::LogHookException(phase, target);
    }
    Debug::SetContext(outer);
}

// Calls game code back from an engine system that keeps state across the call (a tween's callback):
// an exception it throws is logged naming `callback`, and the system goes on.
template <class F>
void CallGuarded(std::string_view callback, F&& call) noexcept {
    try {
        call();
    } catch (...) {
        detail::LogCallbackException(callback);
    }
}

}  // namespace engine
