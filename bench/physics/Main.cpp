// Runs every benchmark once and closes with the rows of scripts/bench: each engine figure against raw
// Bullet or Recast/Detour on the same level, and the heap allocations per physics step.
#include "bench/BenchTable.h"
#include "bench/physics/PhysicsBench.h"

int main(int argc, char** argv) {
    using bench::kQueries;
    using bench::kStepsName;
    bench::Compare("physics-step", "physics-step/engine" + kStepsName, 1, "physics-step/raw" + kStepsName, 1);
    bench::Allocs("physics-step", "physics-step/engine" + kStepsName, "allocs");
    bench::Allocs("physics-step-raw", "physics-step/raw" + kStepsName, "allocs");
    bench::Compare("raycast", "raycast/engine", kQueries, "raycast/raw", kQueries);
    bench::Compare("overlap", "overlap/engine", kQueries, "overlap/raw", kQueries);
    bench::Compare("navmesh-build", "navmesh-build/engine", 1, "navmesh-build/raw", 1);
    bench::Compare("navmesh-path", "navmesh-path/engine", kQueries, "navmesh-path/raw", kQueries);
    return bench::RunAndReport(argc, argv);
}
