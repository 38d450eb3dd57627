#pragma once
// The closing table of scripts/bench. Programs declare which benchmarks pair up; after the run each
// program prints its rows prefixed "ROW " and the script gathers them:
//   ROW <name> <ours ns> <reference ns> <ratio>
//   ROW allocs <name> <count per frame>
// A figure with nothing to set it against prints "-" for the reference and the ratio.
#include <string>

namespace bench {

// `ours` and `reference` are benchmark names; times are divided by the items each iteration handles.
void Compare(std::string row, std::string ours, double oursItems, std::string reference,
             double referenceItems);
// A row of one benchmark's time per item, without a reference.
void Single(std::string row, std::string benchmarkName, double items);
// A row from the user counter `counter` of benchmark `benchmarkName`.
void Allocs(std::string row, std::string benchmarkName, std::string counter);

// Runs the benchmarks (argv as Google Benchmark takes it) and prints the rows.
int RunAndReport(int argc, char** argv);

}  // namespace bench
