/*
 * Counts heap allocations by replacing the global operator new, and on request records which call
 * stacks make them. The plain and array forms pass through Allocate, the aligned ones through
 * AllocateAligned; both raise the counter, offer the call to Trace, then take memory from the C
 * allocator. Trace files each stack in a fixed table, which PrintTracedAllocations later sorts and
 * prints. Tracing is switched on before the code of interest runs and the table is printed after
 * it; the count runs all the time.
 */
#include "bench/AllocCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};

// Traced stacks live in static arrays: the tracer must not allocate while it records.
constexpr int kDepth = 14;
// Distinct stacks kept. Once the table is full, known stacks still count up and new ones go to
// g_untraced.
constexpr int kStacks = 4096;
struct TracedStack {
    void* frames[kDepth];
    int depth;
    std::uint64_t count;
};
TracedStack g_stacks[kStacks];
int g_stackCount = 0;
std::uint64_t g_untraced = 0;
std::atomic<bool> g_tracing{false};
// Set while this thread is inside Trace, so an allocation made by the tracing itself returns at
// once instead of recursing.
thread_local bool t_inTrace = false;

void Trace() {
    if (!g_tracing.load(std::memory_order_relaxed) || t_inTrace) return;
    t_inTrace = true;
    // Two places more than kDepth, so that a full 14 frames remain once the tracer's own two are
    // dropped.
    void* frames[kDepth + 2];
    const int n = backtrace(frames, kDepth + 2) - 2;  // without Trace and Allocate
    void** top = frames + 2;
    int i = 0;
    // Stacks match when depth and every return address are equal, so one function reached by two
    // routes gets two entries.
    for (; i < g_stackCount; ++i)
        if (g_stacks[i].depth == n && std::memcmp(g_stacks[i].frames, top, sizeof(void*) * std::size_t(n)) == 0)
            break;
    if (i < g_stackCount) {
        ++g_stacks[i].count;
    } else if (g_stackCount < kStacks && n > 0) {
        TracedStack& s = g_stacks[g_stackCount++];
        std::memcpy(s.frames, top, sizeof(void*) * std::size_t(n));
        s.depth = n;
        s.count = 1;
    } else {
        ++g_untraced;
    }
    t_inTrace = false;
}

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc(0) may return null, which would be taken for running out of memory below.
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 *
    // 64 = 128. A size of zero becomes one whole alignment unit.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench {
std::uint64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}
std::uint64_t Allocations() {
    return AllocationCount();
}

void TraceAllocations(bool on) {
    if (on) {
        // The first backtrace loads the unwinder, which allocates: do it before recording.
        void* warm[2];
        backtrace(warm, 2);
    }
    g_tracing.store(on, std::memory_order_relaxed);
}

void PrintTracedAllocations(int top) {
    // Recording stops while the table is sorted and printed, so that printing adds no entries of
    // its own; the earlier setting comes back at the end.
    const bool was = g_tracing.exchange(false);
    std::sort(g_stacks, g_stacks + g_stackCount,
              [](const TracedStack& a, const TracedStack& b) { return a.count > b.count; });
    for (int i = 0; i < std::min(top, g_stackCount); ++i) {
        std::fprintf(stderr, "== %llu allocations from:\n", static_cast<unsigned long long>(g_stacks[i].count));
        // The symbols are written straight to the descriptor, past stdio, so the heading has to be
        // out first.
        std::fflush(stderr);
        backtrace_symbols_fd(g_stacks[i].frames, g_stacks[i].depth, STDERR_FILENO);
    }
    if (g_untraced) std::fprintf(stderr, "== %llu allocations not traced\n", static_cast<unsigned long long>(g_untraced));
    g_tracing.store(was);
}
}  // namespace bench

// Replaced global allocation functions: every heap allocation of the program is counted.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        // Allocate reports failure by throwing; this form must answer with null instead.
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
void operator delete(void* p) noexcept {
    // Memory from malloc and from aligned_alloc both goes back through free, so every form of
    // delete can do the same.
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
