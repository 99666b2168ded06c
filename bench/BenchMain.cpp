// Benchmark entry point and the yardstick: one solid fill of the whole frame by pixman on one
// thread, the same reference on every tree (the canvas's own large fills use every core).
#include <pixman.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include "Bench.h"
#include "patterns/TestId.h"
#include "toolkit/raster/Canvas.h"

namespace pb::bench {

namespace {

// Reasons for failed benchmarks: Fail adds them under the lock, and main reads them once the run
// is over to choose the exit status.
std::mutex failuresLock;
std::vector<std::string> failures;

void BM_Yardstick_FullFrameFill(benchmark::State& state) {
  Bitmap screen(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    // pixman counts the stride in 32-bit words, not bytes, so the width itself serves as the
    // stride.
    pixman_fill(screen.Data(), screen.Width(), 32, 0, 0, screen.Width(), screen.Height(), 0x808080);
    benchmark::DoNotOptimize(screen.Data());
  }
  CheckDrawn(state, screen, "the fill");
}
BENCHMARK(BM_Yardstick_FullFrameFill)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({7680, 4320})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

void Fail(benchmark::State& state, const std::string& why) {
  // SkipWithError does not leave the benchmark function, so a caller must return or break by
  // itself after Fail.
  state.SkipWithError(why.c_str());
  std::lock_guard<std::mutex> hold(failuresLock);
  failures.push_back(why);
}

bool CheckDrawn(benchmark::State& state, const Bitmap& picture, const std::string& what,
                TColor unlike) {
  if (picture.Empty()) {
    Fail(state, what + ": the picture is empty");
    return false;
  }
  const std::uint32_t* p = picture.Data();
  const std::size_t n = std::size_t(picture.Width()) * picture.Height();
  const std::uint32_t word = ToPixel(unlike);
  // One differing pixel is enough, so the scan usually ends early. The top byte is masked off and
  // cannot make a pixel count as drawn.
  for (std::size_t i = 0; i < n; ++i)
    if ((p[i] & 0xFFFFFF) != word) return true;
  Fail(state, what + (unlike == clBlack ? ": the picture is black" : ": nothing was drawn"));
  return false;
}

void RegisterPerTest(const std::string& prefix, PerTest run, bool (*keep)(int, int), bool eightK) {
  for (int f = 1; f <= 24; ++f)
    for (int v = 0; v < TestId::kVariants; ++v) {
      // Family 1 is registered with variant 0 alone.
      if (f == 1 && v > 0) break;
      if (keep && !keep(f, v)) continue;
      // Family 3, variant 2 with prefix BM_Test gives BM_Test/F3V2; the library appends the sizes,
      // as in /1920/1080.
      std::string name = prefix + "/F" + std::to_string(f) + "V" + std::to_string(v);
      auto* b = benchmark::RegisterBenchmark(name.c_str(), run, f, v)
                    ->Args({1920, 1080})
                    ->Args({3840, 2160})
                    ->Unit(benchmark::kMicrosecond);
      if (eightK) b->Args({7680, 4320});
    }
}

// Test 22,1 fails when wholly white; the others fail when wholly black.
TColor UnlikeColour(int family, int variant) {
  return family == 22 && variant == 1 ? clWhite : clBlack;
}

}  // namespace pb::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken the library's own flags out of argv, so whatever remains is unknown.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The per-test benchmarks are registered here, before the run; those declared with BENCHMARK
  // register themselves before main starts.
  pb::bench::RegisterTestBenchmarks();
  pb::bench::RegisterKeyToFrameBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (pb::bench::failures.empty()) return 0;
  std::fprintf(stderr, "pixbrook-bench: %zu benchmark(s) failed:\n", pb::bench::failures.size());
  for (const std::string& f : pb::bench::failures) std::fprintf(stderr, "  %s\n", f.c_str());
  return 1;
}
