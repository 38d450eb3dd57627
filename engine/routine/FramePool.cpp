// Coroutine frames come from size-classed free lists, so starting routines in a steady state does not
// touch the global heap once the pool is warm.
#include <cstddef>
#include <new>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine::detail {

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FreeNode {
    FreeNode* next;
};

struct Pool {
    FreeNode* heads[kClasses] = {};
    ~Pool() {
        for (FreeNode*& head : heads) {
            while (head) {
                FreeNode* n = head;
                head = head->next;
                ::operator delete(static_cast<void*>(n));
            }
        }
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
}  // namespace

void* AllocateFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    Pool& p = ThePool();
    if (FreeNode* n = p.heads[c]) {
        p.heads[c] = n->next;
        return n;
    }
    return ::operator new((c + 1) * kGranule);
}

void FreeFrame(void* ptr, std::size_t size) noexcept {
    if (!ptr) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(ptr);
        return;
    }
    Pool& p = ThePool();
    auto* n = static_cast<FreeNode*>(ptr);
    n->next = p.heads[c];
    p.heads[c] = n;
}

}  // namespace engine::detail
