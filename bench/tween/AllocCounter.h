#pragma once
// Counts global operator new calls made by this program (replaced in AllocCounter.cpp).
#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}  // namespace bench
