// Shared parts of the benchmarks: registration from main, and the checks that make a benchmark
// fail loudly when what it drew is empty or black.
#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "toolkit/Bitmap.h"

namespace pb::bench {

// Marks the running benchmark as failed with why; main then ends with a failure status.
void Fail(benchmark::State& state, const std::string& why);
// Fails the benchmark unless picture has pixels and at least one of them is not `unlike`
// (black, what a failed drawing leaves; white for a test that is black by design).
bool CheckDrawn(benchmark::State& state, const Bitmap& picture, const std::string& what,
                TColor unlike = clBlack);
// The colour no picture of the test may be all of: white for the solid black test.
TColor UnlikeColour(int family, int variant);

// Registered from main, once every static table of the program exists.
void RegisterTestBenchmarks();
void RegisterKeyToFrameBenchmarks();

}  // namespace pb::bench
