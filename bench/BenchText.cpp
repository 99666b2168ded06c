// Text drawing alone: one line of sample text, and lines whose size changes every time.
#include "Bench.h"
#include "patterns/TextHelpers.h"
#include "toolkit/raster/Canvas.h"

namespace {

void SetFont(pb::Canvas& c, int size, bool bold, bool antialiased) {
  c.Font.Name = "Arial";
  c.Font.Size = size;
  c.Font.Bold = bold;
  c.Font.Antialiased = antialiased;
  c.Brush.Color = 0x808080;
}

// One 13-point line across a 3840-pixel row, on its cell.
void BM_Text_SampleLine(benchmark::State& state) {
  pb::Bitmap screen(3840, 40);
  pb::Canvas c(screen);
  SetFont(c, 13, state.range(0) != 0, state.range(1) != 0);
  for (auto _ : state) {
    c.TextOut(0, 10, pb::SampleText());
    benchmark::DoNotOptimize(screen.Data());
  }
  pb::bench::CheckDrawn(state, screen, "BM_Text_SampleLine");
}
BENCHMARK(BM_Text_SampleLine)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

// Sizes 14 to 60 points in turn, one line each, as the size-ramp test draws them.
void BM_Text_GrowingSizes(benchmark::State& state) {
  pb::Bitmap screen(3840, 120);
  pb::Canvas c(screen);
  SetFont(c, 13, false, true);
  for (auto _ : state) {
    for (int size = 14; size <= 60; ++size) {
      c.Font.Size = size;
      c.TextOut(0, 0, pb::SampleText());
    }
    benchmark::DoNotOptimize(screen.Data());
  }
  pb::bench::CheckDrawn(state, screen, "BM_Text_GrowingSizes");
}
BENCHMARK(BM_Text_GrowingSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
