#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Index plus generation into the world's object table. A generation is never reused anywhere in the
// process, so a stale handle can not reach a reused slot, nor an object of a later world.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no object

    constexpr bool IsNull() const { return generation == 0; }
    friend constexpr bool operator==(ObjectHandle, ObjectHandle) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectHandle> {
    std::size_t operator()(engine::ObjectHandle h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.index} << 32) | h.generation);
    }
};
