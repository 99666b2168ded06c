// Shared parts of the benchmarks: registration from main, and the checks that make a benchmark
// fail loudly when what it drew is empty or black.
#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "toolkit/raster/Bitmap.h"

namespace pb::bench {

// Marks the running benchmark as failed with why; main then ends with a failure status.
void Fail(benchmark::State& state, const std::string& why);
// Fails the benchmark unless picture has pixels and at least one of them is not `unlike`
// (black, what a failed drawing leaves; white for a test that is black by design).
bool CheckDrawn(benchmark::State& state, const Bitmap& picture, const std::string& what,
                TColor unlike = clBlack);
// The colour no picture of the test may be all of: white for the solid black test.
TColor UnlikeColour(int family, int variant);

// Registers run as <prefix>/F<family>V<variant>/W/H at 1920x1080 and 3840x2160 (and 7680x4320
// with eightK) for every test of families 1 to 24 that keep accepts (all when none is given);
// family 1 once, since it draws one picture for every variant.
using PerTest = void (*)(benchmark::State& state, int family, int variant);
void RegisterPerTest(const std::string& prefix, PerTest run,
                     bool (*keep)(int family, int variant) = nullptr, bool eightK = false);

// Registered from main, once every static table of the program exists.
void RegisterTestBenchmarks();
void RegisterKeyToFrameBenchmarks();

}  // namespace pb::bench
