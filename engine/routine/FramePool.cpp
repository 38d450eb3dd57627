// Coroutine frames come from size-classed free lists, so starting routines in a steady state does not
// touch the global heap once the pool is warm. Frames are carved from cache-line aligned chunks in
// address order, so routines started together sit together and a frame's resume walks memory forward.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine::detail {

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;        // frames up to 2 KiB are pooled
constexpr std::size_t kChunkBytes = 16384;  // one heap allocation feeds this many bytes of frames
constexpr std::align_val_t kAlign{kGranule};

struct FreeNode {
    FreeNode* next;
};

struct ChunkDelete {
    void operator()(std::byte* p) const noexcept { ::operator delete(p, kAlign); }
};

struct Pool {
    FreeNode* heads[kClasses] = {};
    std::vector<std::unique_ptr<std::byte, ChunkDelete>> chunks;

    FreeNode* Grow(std::size_t c) {
        const std::size_t frameBytes = (c + 1) * kGranule;
        const std::size_t count = kChunkBytes / frameBytes;
        auto* bytes = static_cast<std::byte*>(::operator new(count* frameBytes, kAlign));
        chunks.emplace_back(bytes);
        // Thread back to front so the list hands frames out in rising address order.
        for (std::size_t i = count; i-- > 0;) {
            auto* n = reinterpret_cast<FreeNode*>(bytes + i * frameBytes);
            n->next = heads[c];
            heads[c] = n;
        }
        return heads[c];
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}
}  // namespace

void* AllocateFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    Pool& p = ThePool();
    FreeNode* n = p.heads[c] ? p.heads[c] : p.Grow(c);
    p.heads[c] = n->next;
    return n;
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
