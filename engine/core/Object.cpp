/*
 * Hands out process-wide instance and delegate ids from two counters, and resolves handles through
 * whichever world is current.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {

namespace {
// Atomic so that threads get distinct ids; relaxed order suffices because only uniqueness matters.
std::atomic<int> g_nextInstanceId{1};
std::atomic<std::uint64_t> g_nextDelegateId{1};
}  // namespace

Object::Object(detail::ObjectKind kind) : _instanceId(g_nextInstanceId.fetch_add(1, std::memory_order_relaxed)), _kind(kind) {}

Object::~Object() = default;

namespace detail {
Object* Resolve(ObjectHandle h) noexcept {
    const World* w = World::Current();
    return w ? w->Resolve(h) : nullptr;
}
std::uint64_t NextDelegateId() noexcept {
    return g_nextDelegateId.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

}  // namespace engine
