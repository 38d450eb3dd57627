// Runs every benchmark once and closes with one table: each row's engine time against raw
// Bullet or Recast/Detour, and the heap allocations per physics step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class Collect final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            _time[r.benchmark_name()] = r.GetAdjustedRealTime();
            if (auto it = r.counters.find("allocs"); it != r.counters.end())
                _allocs[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Table() const {
        std::printf("\n%-22s %14s %14s %8s\n", "row", "engine", "raw", "ratio");
        for (const char* row : {"physics-step", "raycast", "overlap", "navmesh-build", "navmesh-path"}) {
            const auto e = _time.find(std::string(row) + "/engine");
            const auto r = _time.find(std::string(row) + "/raw");
            if (e == _time.end() || r == _time.end()) continue;
            std::printf("%-22s %14.1f %14.1f %8.2f\n", row, e->second, r->second, e->second / r->second);
        }
        const auto e = _allocs.find("physics-step/engine");
        const auto r = _allocs.find("physics-step/raw");
        if (e != _allocs.end() && r != _allocs.end())
            std::printf("%-22s %14.2f %14.2f %8s\n", "allocs physics-step", e->second, r->second, "-");
    }

private:
    std::map<std::string, double> _time;
    std::map<std::string, double> _allocs;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Table();
    benchmark::Shutdown();
    return 0;
}
