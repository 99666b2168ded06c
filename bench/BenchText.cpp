// Text drawing alone: one line of sample text, and lines whose size changes every time.
#include "Bench.h"
#include "patterns/Patterns.h"
#include "patterns/TextHelpers.h"
#include "toolkit/raster/Canvas.h"
#include "toolkit/text/FontEngine.h"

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

// The text tests' first showing: every face size, glyph and width made anew (as after start-up)
// for each drawing; BM_Test has them drawn warm.
void BM_Text_FirstShowing(benchmark::State& state) {
  const int family = int(state.range(0)), variant = int(state.range(1));
  pb::Bitmap screen(int(state.range(2)), int(state.range(3)));
  for (auto _ : state) {
    state.PauseTiming();
    pb::FontEngine::Shared().ForgetSizes();
    state.ResumeTiming();
    pb::Canvas fond(screen);
    pb::DrawTest(fond, {family, variant});
    benchmark::DoNotOptimize(screen.Data());
  }
  state.counters["glyph_MB"] = double(pb::FontEngine::Shared().CacheBytes()) / (1 << 20);
  pb::bench::CheckDrawn(state, screen, "the text test's first showing");
}
BENCHMARK(BM_Text_FirstShowing)
    ->Args({10, 0, 3840, 2160})
    ->Args({11, 0, 3840, 2160})
    ->Args({10, 0, 7680, 4320})
    ->Args({11, 0, 7680, 4320})
    ->Unit(benchmark::kMillisecond);

}  // namespace
