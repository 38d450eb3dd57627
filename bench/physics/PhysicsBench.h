#pragma once
#include <string>

namespace bench {

// Steps each physics-step benchmark runs (the same for both worlds), and the suffix Google Benchmark
// gives their names for it.
inline constexpr int kSteps = 600;
inline const std::string kStepsName = "/iterations:" + std::to_string(kSteps);
// Ray casts, overlaps and path queries per iteration.
inline constexpr double kQueries = 1000;

}  // namespace bench
