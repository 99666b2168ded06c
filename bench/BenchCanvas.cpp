// Canvas primitives at full-screen scale: many small fills, a screen-high ellipse, many
// vertical lines and thumbnail-to-screen stretches; compare with the full-frame fill yardstick.
#include "Bench.h"
#include "toolkit/raster/Canvas.h"

namespace {

pb::Bitmap Screen(const benchmark::State& state) {
  return pb::Bitmap(int(state.range(0)), int(state.range(1)));
}

// 256 x 256 cells covering the frame row by row, each a separate FillRect with its own colour.
void BM_Canvas_SmallCellFills(benchmark::State& state) {
  pb::Bitmap screen = Screen(state);
  pb::Canvas canvas(screen);
  const int w = screen.Width(), h = screen.Height();
  for (auto _ : state) {
    for (int j = 0; j < 256; ++j)
      for (int i = 0; i < 256; ++i) {
        canvas.Brush.Color = pb::Rgb(i, j, 128);
        canvas.FillRect(i * w / 256, j * h / 256, (i + 1) * w / 256, (j + 1) * h / 256);
      }
    benchmark::DoNotOptimize(screen.Data());
  }
  pb::bench::CheckDrawn(state, screen, "BM_Canvas_SmallCellFills");
}
BENCHMARK(BM_Canvas_SmallCellFills)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

// A filled circle as high as the screen, centred.
void BM_Canvas_ScreenEllipse(benchmark::State& state) {
  pb::Bitmap screen = Screen(state);
  pb::Canvas canvas(screen);
  const int w = screen.Width(), h = screen.Height(), d = (w - h) / 2;
  canvas.Brush.Color = 0x00FFFF;
  for (auto _ : state) {
    canvas.Ellipse(d, 0, d + h, h);
    benchmark::DoNotOptimize(screen.Data());
  }
  pb::bench::CheckDrawn(state, screen, "BM_Canvas_ScreenEllipse");
}
BENCHMARK(BM_Canvas_ScreenEllipse)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

// 2000 full-height one-pixel vertical lines, spread over the width.
void BM_Canvas_VerticalLines(benchmark::State& state) {
  pb::Bitmap screen = Screen(state);
  pb::Canvas canvas(screen);
  const int w = screen.Width(), h = screen.Height();
  canvas.Pen.Color = 0xFFFFFF;
  for (auto _ : state) {
    for (int k = 0; k < 2000; ++k) {
      canvas.MoveTo(k * w / 2000, 0);
      canvas.LineTo(k * w / 2000, h);
    }
    benchmark::DoNotOptimize(screen.Data());
  }
  pb::bench::CheckDrawn(state, screen, "BM_Canvas_VerticalLines");
}
BENCHMARK(BM_Canvas_VerticalLines)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

// A 110 x 110 thumbnail stretched over a 1920 x 1080 frame with each filter.
void BM_Canvas_StretchThumbnail(benchmark::State& state) {
  pb::Bitmap thumb(110, 110);
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 110; ++x) thumb.SetPixel(x, y, pb::Rgb(x * 2, y * 2, (x + y) % 2 * 255));
  pb::Bitmap screen(1920, 1080);
  pb::Canvas canvas(screen);
  const auto filter = state.range(0) ? pb::ScaleFilter::Good : pb::ScaleFilter::Nearest;
  for (auto _ : state) {
    canvas.StretchDraw({0, 0, 1920, 1080}, thumb, filter);
    benchmark::DoNotOptimize(screen.Data());
  }
  pb::bench::CheckDrawn(state, screen, "BM_Canvas_StretchThumbnail");
}
BENCHMARK(BM_Canvas_StretchThumbnail)
    ->ArgName("good")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
