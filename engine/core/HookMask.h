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
    kHookTrigger = 1u << 3,      // OnTriggerEnter / Stay / Exit
    kHookCollision = 1u << 4,    // OnCollisionEnter / Stay / Exit
    kHookTrigger2D = 1u << 5,    // OnTriggerEnter2D / Exit2D
    kHookMouse = 1u << 6,        // OnMouseDown / Drag / Up
    kHookApplication = 1u << 7,  // OnApplicationQuit / Pause / Focus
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
        if (ENGINE_HOOK_OVERRIDDEN(T, OnTriggerEnter) || ENGINE_HOOK_OVERRIDDEN(T, OnTriggerStay) ||
            ENGINE_HOOK_OVERRIDDEN(T, OnTriggerExit))
            m |= kHookTrigger;
        if (ENGINE_HOOK_OVERRIDDEN(T, OnCollisionEnter) || ENGINE_HOOK_OVERRIDDEN(T, OnCollisionStay) ||
            ENGINE_HOOK_OVERRIDDEN(T, OnCollisionExit))
            m |= kHookCollision;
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
