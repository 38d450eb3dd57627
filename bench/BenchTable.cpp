/*
 * Runs the registered Google Benchmark cases and prints a ROW line for each comparison asked for.
 * Compare, CompareCounters, Single, Against and Allocs only note names and item counts in the
 * lists behind TheRows, so they have to be called before RunAndReport. That function runs the
 * benchmarks with a TableReporter, which keeps the repetitions by benchmark name, then looks up
 * each noted row and prints medians with their spread. A row whose benchmark or counter was not
 * measured is left out.
 */
#include "bench/BenchTable.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace bench {

namespace {
// Compares the times of two benchmarks. The item counts say how much work one iteration does, so
// that different batch sizes compare: 5000 ns over 100 items is 50 ns an item. They are divisors
// and must not be zero.
struct Pair {
    std::string row, ours, reference;
    double oursItems, referenceItems;
};
// Both sides are counters of the same benchmark, so one item count serves for both.
struct CounterPair {
    std::string row, benchmarkName, ours, reference;
    double items;
};
struct SingleRow {
    std::string row, benchmarkName;
    double items;
};
// The reference is a given number, not something measured in this run.
struct FixedRow {
    std::string row, benchmarkName, counter;
    double referenceNs;
};
struct AllocRow {
    std::string row, benchmarkName, counter;
};
struct Rows {
    std::vector<Pair> pairs;
    std::vector<CounterPair> counterPairs;
    std::vector<SingleRow> singles;
    std::vector<FixedRow> fixed;
    std::vector<AllocRow> allocs;
};
Rows& TheRows() {
    // Built on the first call, so a row registered from a static initialiser in another source
    // file finds the lists ready.
    static Rows r;
    return r;
}

// Takes a copy because it sorts: the caller's values must stay in run order for PairRatios. An
// even count gives the mean of the middle two, so 1, 2, 3, 10 gives 2.5; no values give 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// What one benchmark measured, one entry per repetition, in the order they ran.
struct Measured {
    std::vector<double> ns;
    std::map<std::string, std::vector<double>> counters;
};

// Console output as usual (only the summaries when there are repetitions), plus every repetition kept
// for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal: its escape codes would run into the ROW lines a script reads.
    TableReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        const bool repeated = std::any_of(runs.begin(), runs.end(),
                                          [](const Run& r) { return r.run_type == Run::RT_Aggregate; });
        for (const Run& r : runs) {
            if (r.error_occurred) {
                // Shown with its reason, and the program fails: a skipped benchmark is no figure.
                failed = true;
                shown.push_back(r);
                // A failed run is kept out of `measured`, so it does not pull on the medians.
                continue;
            }
            if (r.run_type == Run::RT_Iteration) {
                // Repetitions of one benchmark share a run name and so collect in one entry. The
                // names given to Compare and the others must equal this string exactly.
                Measured& m = measured[r.run_name.str()];
                // The adjusted time is per iteration in the benchmark's own unit: 2.5 in
                // microseconds is stored as 2500.
                m.ns.push_back(r.GetAdjustedRealTime() * TimeUnitToNs(r.time_unit));
                for (const auto& [k, c] : r.counters)
                    m.counters[k].push_back(c.value);
            }
            if (!repeated || r.run_type == Run::RT_Aggregate) shown.push_back(r);
        }
        ConsoleReporter::ReportRuns(shown);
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
    // Null when no repetition of that name finished, whether it was filtered out or failed.
    const Measured* Find(const std::string& name) const {
        auto it = measured.find(name);
        return it == measured.end() ? nullptr : &it->second;
    }
    std::map<std::string, Measured> measured;
    bool failed = false;
};

// Ratios of the repetitions taken pairwise, in run order; empty when the counts differ.
std::vector<double> PairRatios(const std::vector<double>& ours, double oursItems, const std::vector<double>& ref,
                               double refItems) {
    std::vector<double> out;
    // With unequal counts, as when a repetition failed on one side only, entry i of one list no
    // longer belongs with entry i of the other.
    if (ours.size() != ref.size()) return out;
    for (std::size_t i = 0; i < ours.size(); ++i)
        if (ref[i] > 0) out.push_back((ours[i] / oursItems) / (ref[i] / refItems));
    return out;
}

void PrintCompared(const std::string& row, double ours, double ref, const std::vector<double>& ratios) {
    // The ratio is taken between the two medians, while the range comes from the single pairs.
    // Below 1 means ours is the smaller figure. A reference of 0 prints a ratio of 0.00.
    const double ratio = ref > 0 ? ours / ref : 0.0;
    if (ratios.empty()) {
        // The dash stands in the range's place, so a script finds the same number of fields.
        std::printf("ROW %s %.2f %.2f %.2f -\n", row.c_str(), ours, ref, ratio);
        return;
    }
    const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("ROW %s %.2f %.2f %.2f %.2f-%.2f\n", row.c_str(), ours, ref, ratio, *lo, *hi);
}
}  // namespace

void Compare(std::string row, std::string ours, double oursItems, std::string reference,
             double referenceItems) {
    // Pair holds both names before both item counts, so the order here differs from that of the
    // parameters.
    TheRows().pairs.push_back({std::move(row), std::move(ours), std::move(reference), oursItems, referenceItems});
}

void CompareCounters(std::string row, std::string benchmarkName, std::string oursCounter,
                     std::string referenceCounter, double items) {
    TheRows().counterPairs.push_back(
        {std::move(row), std::move(benchmarkName), std::move(oursCounter), std::move(referenceCounter), items});
}

void Single(std::string row, std::string benchmarkName, double items) {
    TheRows().singles.push_back({std::move(row), std::move(benchmarkName), items});
}

void Against(std::string row, std::string benchmarkName, std::string counter, double referenceNs) {
    TheRows().fixed.push_back({std::move(row), std::move(benchmarkName), std::move(counter), referenceNs});
}

void Allocs(std::string row, std::string benchmarkName, std::string counter) {
    TheRows().allocs.push_back({std::move(row), std::move(benchmarkName), std::move(counter)});
}

int RunAndReport(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // A mistyped flag ends the program here, before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const Rows& rows = TheRows();
    for (const Pair& p : rows.pairs) {
        const Measured* a = reporter.Find(p.ours);
        const Measured* b = reporter.Find(p.reference);
        if (!a || !b) continue;  // filtered out
        PrintCompared(p.row, Median(a->ns) / p.oursItems, Median(b->ns) / p.referenceItems,
                      PairRatios(a->ns, p.oursItems, b->ns, p.referenceItems));
    }
    for (const CounterPair& p : rows.counterPairs) {
        const Measured* m = reporter.Find(p.benchmarkName);
        if (!m || !m->counters.count(p.ours) || !m->counters.count(p.reference)) continue;
        const auto& ours = m->counters.at(p.ours);
        const auto& ref = m->counters.at(p.reference);
        // The item count is the same on both sides and cancels out of the ratios, so 1 will do
        // there.
        PrintCompared(p.row, Median(ours) / p.items, Median(ref) / p.items, PairRatios(ours, 1, ref, 1));
    }
    for (const SingleRow& s : rows.singles) {
        const Measured* m = reporter.Find(s.benchmarkName);
        if (!m || m->ns.empty()) continue;
        const double median = Median(m->ns);
        const auto [lo, hi] = std::minmax_element(m->ns.begin(), m->ns.end());
        // The spread is the larger distance from the median, in percent of it: for 90, 100 and 130
        // it is max(30, 10) / 100, printed as ±30.0%.
        const double spread = median > 0 ? 100 * std::max(*hi - median, median - *lo) / median : 0;
        std::printf("ROW %s %.2f none - ±%.1f%%\n", s.row.c_str(), median / s.items, spread);
    }
    for (const FixedRow& f : rows.fixed) {
        const Measured* m = reporter.Find(f.benchmarkName);
        if (!m || !m->counters.count(f.counter)) continue;
        const auto& ours = m->counters.at(f.counter);
        // The fixed reference is repeated once for each repetition so that PairRatios finds equal
        // counts. Counters of 40, 50 and 60 against 100 print a ratio of 0.50 and a range of
        // 0.40-0.60.
        PrintCompared(f.row, Median(ours), f.referenceNs,
                      PairRatios(ours, 1, std::vector<double>(ours.size(), f.referenceNs), 1));
    }
    for (const AllocRow& r : rows.allocs) {
        const Measured* m = reporter.Find(r.benchmarkName);
        if (!m || !m->counters.count(r.counter)) continue;
        // These lines carry the word allocs before the row name and a single figure, with no
        // reference or ratio.
        std::printf("ROW allocs %s %.2f\n", r.row.c_str(), Median(m->counters.at(r.counter)));
    }
    // A failed benchmark shows in the exit code even though the rows that could be measured are
    // printed.
    return reporter.failed ? 1 : 0;
}

}  // namespace bench
