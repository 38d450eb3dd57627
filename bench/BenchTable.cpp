#include "bench/BenchTable.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <vector>

namespace bench {

namespace {
struct Pair {
    std::string row, ours, reference;
    double oursItems, referenceItems;
};
struct SingleRow {
    std::string row, benchmarkName;
    double items;
};
std::vector<SingleRow>& SingleRows() {
    static std::vector<SingleRow> s;
    return s;
}
struct AllocRow {
    std::string row, benchmarkName, counter;
};
std::vector<Pair>& Pairs() {
    static std::vector<Pair> p;
    return p;
}
std::vector<AllocRow>& AllocRows() {
    static std::vector<AllocRow> a;
    return a;
}

// Console output as usual, plus the runs kept for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal: its escape codes would run into the ROW lines a script reads.
    TableReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median, reported after the runs, replaces the last run's figures.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = median ? r.run_name.str() : r.benchmark_name();
            const double ns = r.GetAdjustedRealTime() * TimeUnitToNs(r.time_unit);
            nsPerIteration[name] = ns;
            for (const auto& [k, c] : r.counters)
                counters[name][k] = c.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    static double TimeUnitToNs(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond:
                return 1;
            case benchmark::kMicrosecond:
                return 1e3;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kSecond:
                return 1e9;
        }
        return 1;
    }
    std::map<std::string, double> nsPerIteration;
    std::map<std::string, std::map<std::string, double>> counters;
};
}  // namespace

void Compare(std::string row, std::string ours, double oursItems, std::string reference,
             double referenceItems) {
    Pairs().push_back({std::move(row), std::move(ours), std::move(reference), oursItems, referenceItems});
}

void Single(std::string row, std::string benchmarkName, double items) {
    SingleRows().push_back({std::move(row), std::move(benchmarkName), items});
}

void Allocs(std::string row, std::string benchmarkName, std::string counter) {
    AllocRows().push_back({std::move(row), std::move(benchmarkName), std::move(counter)});
}

int RunAndReport(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Pair& p : Pairs()) {
        auto a = reporter.nsPerIteration.find(p.ours);
        auto b = reporter.nsPerIteration.find(p.reference);
        if (a == reporter.nsPerIteration.end() || b == reporter.nsPerIteration.end())
            continue;  // filtered out
        const double ours = a->second / p.oursItems, ref = b->second / p.referenceItems;
        std::printf("ROW %s %.2f %.2f %.2f\n", p.row.c_str(), ours, ref, ref > 0 ? ours / ref : 0.0);
    }
    for (const SingleRow& s : SingleRows()) {
        auto it = reporter.nsPerIteration.find(s.benchmarkName);
        if (it == reporter.nsPerIteration.end()) continue;
        std::printf("ROW %s %.2f - -\n", s.row.c_str(), it->second / s.items);
    }
    for (const AllocRow& r : AllocRows()) {
        auto it = reporter.counters.find(r.benchmarkName);
        if (it == reporter.counters.end() || !it->second.count(r.counter)) continue;
        std::printf("ROW allocs %s %.2f\n", r.row.c_str(), it->second[r.counter]);
    }
    return 0;
}

}  // namespace bench
