#pragma once
#include <optional>

namespace gorvane::autoplay {

// The process's resident memory in kilobytes, where the system tells it (Linux's /proc).
std::optional<long> ResidentKilobytes();

// Resident memory split as the system counts it: anonymous pages (heap, stacks) and pages of mapped
// files (the program's and libraries' code as it is first run).
struct ResidentSplit {
    long anonymous = 0;
    long files = 0;
};
std::optional<ResidentSplit> ResidentSplitKilobytes();

// What the allocator holds, in kilobytes: what a long run tells a leak (in use grows) from memory
// the allocator keeps after freeing it (in use flat, resident grows).
struct HeapFigures {
    long inUse = 0;    // handed out by malloc (small blocks and mapped large ones)
    long arena = 0;    // taken from the system through brk/arenas
    long mapped = 0;   // large blocks mapped one by one
    long freeHeld = 0; // free inside the arenas, not given back
};
std::optional<HeapFigures> HeapKilobytes();

}  // namespace gorvane::autoplay
