#pragma once
// The running world's systems, for code that keeps per-run state in one of its own (a console, an
// SDK's state): one instance of each type per world, made on first use.
#include <memory>

#include "engine/core/System.h"
#include "engine/core/TypeId.h"

namespace engine {

namespace detail {
// The current world's system of that type, or nullptr (also when no world runs).
System* FindSystem(TypeId type);
// Hands a new system to the current world; asserts that a world runs.
System& AddSystem(TypeId type, std::unique_ptr<System> system);
}  // namespace detail

// The current world's T, made on first use. Engine misuse without a running world.
template <class T>
T& GetSystem() {
    if (System* s = detail::FindSystem(TypeIdOf<T>())) return static_cast<T&>(*s);
    return static_cast<T&>(detail::AddSystem(TypeIdOf<T>(), std::make_unique<T>()));
}

// The current world's T if it has one; nullptr otherwise (also once the world is gone).
template <class T>
T* FindSystem() {
    return static_cast<T*>(detail::FindSystem(TypeIdOf<T>()));
}

}  // namespace engine
