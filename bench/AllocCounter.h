#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the program started (all threads).
std::uint64_t AllocationCount();
// The same count under the name the physics benchmarks use.
std::uint64_t Allocations();

// While on, every allocation's call stack is kept (in fixed storage) so PrintTracedAllocations can
// name where a frame allocates. For finding the allocations, not for timing.
void TraceAllocations(bool on);
// Writes the most frequent traced call stacks to standard error, addresses resolved by the loader.
void PrintTracedAllocations(int top);

}  // namespace bench
