#pragma once
// The closing table of scripts/bench. Programs declare which benchmarks pair up; after the run each
// program prints its rows prefixed "ROW " and the script gathers them:
//   ROW <name> <ours ns> <reference ns> <ratio> <spread>
//   ROW allocs <name> <count per frame>
// Figures are medians over the repetitions (scripts/bench asks for at least 5). The spread of a
// compared row is the lowest and highest ratio of one repetition's pair ("0.95-1.10"); of a row without
// a reference, how far its repetitions lie around the median ("±3.2%"). A figure with nothing to set
// it against prints "none" for the reference and "-" for the ratio.
#include <string>

namespace bench {

// `ours` and `reference` are benchmark names; times are divided by the items each iteration handles.
void Compare(std::string row, std::string ours, double oursItems, std::string reference,
             double referenceItems);
// Both arms measured inside one benchmark, alternately, as the user counters `oursCounter` and
// `referenceCounter` (nanoseconds per iteration), so they share one process state and code layout.
void CompareCounters(std::string row, std::string benchmarkName, std::string oursCounter,
                     std::string referenceCounter, double items);
// A row of one benchmark's time per item, without a reference.
void Single(std::string row, std::string benchmarkName, double items);
// A row of the user counter `counter` of benchmark `benchmarkName` (in ns) against a fixed reference.
void Against(std::string row, std::string benchmarkName, std::string counter, double referenceNs);
// A row from the user counter `counter` of benchmark `benchmarkName`.
void Allocs(std::string row, std::string benchmarkName, std::string counter);

// Runs the benchmarks (argv as Google Benchmark takes it) and prints the rows.
int RunAndReport(int argc, char** argv);

}  // namespace bench
