#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the program started (all threads).
std::uint64_t AllocationCount();

}  // namespace bench
