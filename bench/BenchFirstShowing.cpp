// A test's first showing as a user meets it: the program just started (every buffer it makes
// is memory new to the process), the gallery showing, then a thumbnail click and the frame
// handed to the window. Either straight after start-up, or once the gallery's background
// preparation has run to its end, as when the user looks around first. Start-up and the
// preparation are not timed; one program per iteration, its memory given back to the system
// and the glyph cache emptied before the next one starts (the decoded photographs, made once
// per process, stay).
#include <memory>
#include <string>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__)
#include <sys/resource.h>
#endif

#include "Bench.h"
#include "BenchProgram.h"
#include "toolkit/text/FontEngine.h"

namespace pb::bench {

namespace {

// Freed memory goes back to the system, so the next program meets fresh pages as a new process
// would, not the warm pages of the one before.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Page faults of the process so far (each the first touch of a page new to it), or 0 where
// they cannot be read.
double PageFaults() {
#if defined(__unix__)
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_minflt);
#else
  return 0;
#endif
}

void BM_FirstShowing(benchmark::State& state) {
  const int family = int(state.range(0)), variant = int(state.range(1));
  const int width = int(state.range(2)), height = int(state.range(3));
  const bool prepared = state.range(4) != 0;
  const TestId test(family, variant);
  const std::string what =
      "first showing of test " + std::to_string(family) + "," + std::to_string(variant);
  std::unique_ptr<Program> program;
  double faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    program.reset();
    ReturnFreedMemory();
    FontEngine::Shared().ForgetSizes();
    program = std::make_unique<Program>();
    program->state.Device = {true, true};  // a touch screen, for the touch tests
    if (!program->Start(width, height)) {
      state.ResumeTiming();
      return Fail(state, what + ": start-up failed: " + program->desktop.Errors);
    }
    if (prepared)
      while (program->form1.Preparation.PrepareNext()) {}
    const double before = PageFaults();
    state.ResumeTiming();
    program->form1.ThumbnailClick(test);
    program->Present();
    benchmark::DoNotOptimize(program->window.Data());
    faults += PageFaults() - before;
  }
  state.counters["page_faults"] = faults / double(state.iterations());
  if (program->state.CurrentTest != test) return Fail(state, what + ": another test showed");
  // Between frames the window holds the test's picture alone; the touch tests draw theirs on
  // the surface above it.
  const bool touch = family == TestId::kTouchSoundFamily;
  CheckDrawn(state, touch ? program->form1.work.Picture() : program->form1.fond.Picture(), what);
}

// Touch tests 25,0 (a quarter-screen surface) and 25,2 (the photograph's size), and 2,0, whose
// frame is the first with the information bar; at 4K and 8K, fresh and prepared.
void FirstShowingArgs(benchmark::internal::Benchmark* b) {
  for (auto [family, variant] : {std::pair{25, 0}, std::pair{25, 2}, std::pair{2, 0}})
    for (auto [w, h] : {std::pair{3840, 2160}, std::pair{7680, 4320}})
      for (int prepared : {0, 1}) b->Args({family, variant, w, h, prepared});
}
BENCHMARK(BM_FirstShowing)
    ->Apply(FirstShowingArgs)
    ->ArgNames({"family", "variant", "w", "h", "prepared"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace pb::bench
