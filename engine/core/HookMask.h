#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

// Lifecycle hooks a component class overrides, found at compile time from its member pointers, so the
// frame loop only visits behaviours that have something to do in a phase.
enum Hook : std::uint32_t {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookTriggerEnter = 1u << 3,
    kHookCollisionEnter = 1u << 4,
    kHookTrigger2D = 1u << 5,    // OnTriggerEnter2D / Exit2D
    kHookMouse = 1u << 6,        // OnMouseDown / Drag / Up
    kHookApplication = 1u << 7,  // OnApplicationQuit / Pause / Focus
    // Each contact phase on its own: a pile of resting triggers sends stays every step, and most
    // listeners only want the enter.
    kHookTriggerStay = 1u << 8,
    kHookTriggerExit = 1u << 9,
    kHookCollisionStay = 1u << 10,
    kHookCollisionExit = 1u << 11,
    kHookTrigger = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit,
    kHookCollision = kHookCollisionEnter | kHookCollisionStay | kHookCollisionExit,
};

namespace detail {
template <class T, class M>
constexpr bool Overrides(M T::*) {
    return !std::is_same_v<T, Behaviour>;
}
}  // namespace detail

#define ENGINE_HOOK_OVERRIDDEN(T, fn) (::engine::detail::Overrides(&T::fn))

template <class T>
constexpr std::uint32_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        std::uint32_t m = 0;
        if (ENGINE_HOOK_OVERRIDDEN(T, FixedUpdate)) m |= kHookFixedUpdate;
        if (ENGINE_HOOK_OVERRIDDEN(T, Update)) m |= kHookUpdate;
        if (ENGINE_HOOK_OVERRIDDEN(T, LateUpdate)) m |= kHookLateUpdate;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnTriggerEnter)) m |= kHookTriggerEnter;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnTriggerStay)) m |= kHookTriggerStay;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnTriggerExit)) m |= kHookTriggerExit;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnCollisionEnter)) m |= kHookCollisionEnter;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnCollisionStay)) m |= kHookCollisionStay;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnCollisionExit)) m |= kHookCollisionExit;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnTriggerEnter2D) || ENGINE_HOOK_OVERRIDDEN(T, OnTriggerExit2D))
            m |= kHookTrigger2D;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnMouseDown) || ENGINE_HOOK_OVERRIDDEN(T, OnMouseDrag) ||
            ENGINE_HOOK_OVERRIDDEN(T, OnMouseUp))
            m |= kHookMouse;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnApplicationQuit) || ENGINE_HOOK_OVERRIDDEN(T, OnApplicationPause) ||
            ENGINE_HOOK_OVERRIDDEN(T, OnApplicationFocus))
            m |= kHookApplication;
        return m;
    }
}

}  // namespace engine
