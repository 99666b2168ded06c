// Benchmark entry point and the yardstick: one solid fill of the whole frame.
#include <benchmark/benchmark.h>

#include "toolkit/Canvas.h"

namespace {

void BM_Yardstick_FullFrameFill(benchmark::State& state) {
  pb::Bitmap screen(int(state.range(0)), int(state.range(1)));
  pb::Canvas canvas(screen);
  canvas.Brush.Color = 0x808080;
  for (auto _ : state) {
    canvas.FillRect(0, 0, screen.Width(), screen.Height());
    benchmark::DoNotOptimize(screen.Data());
  }
}
BENCHMARK(BM_Yardstick_FullFrameFill)->Args({1920, 1080})->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
