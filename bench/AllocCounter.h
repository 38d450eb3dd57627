#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the program started (all threads).
std::uint64_t AllocationCount();
// The same count under the name the physics benchmarks use.
std::uint64_t Allocations();

}  // namespace bench
