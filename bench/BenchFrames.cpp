// Presentation work per frame, without a display: a new test's picture, a moving square,
// a hover change in a gallery page, a readout change on the translucent bar and a stroke on a
// quarter-screen touch surface, each built into a frame and painted into window-sized pixels
// that the test picture lives in (what the window presenter does without a GPU).
#include <vector>

#include "Bench.h"
#include "toolkit/frame/WindowPainter.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"

namespace {

using namespace pb;

struct Screen {
  int w, h;
  Form main, bar;
  Image fond{&main}, square{&main}, surface{&main};
  Panel page{&main};
  Image frame{&page};
  std::vector<Image*> thumbs;
  Label readout{&bar};
  Bitmap pixels;  // the window's, lent to fond's picture
  std::shared_ptr<BackingStore> store = std::make_shared<BackingStore>();
  WindowPainter painter{store};

  Screen(int width, int height) : w(width), h(height), pixels(width, height, clBlack) {
    main.SetBounds(0, 0, w, h);
    fond.SetBounds(0, 0, w, h);
    fond.ShareScreen(store);
    surface.SetBounds(w / 4, h / 4, w / 2, h / 2);
    surface.SetPicture(Bitmap(w / 2, h / 2, 0x00A04000));
    surface.Hide();
    square.SetBounds(0, h / 2, 32, 32);
    square.SetPicture(Bitmap(32, 32, clBlack));
    page.SetBounds((w - 930) / 2, (h - 600) / 2 + 60, 930, 540);
    page.SetColor(0x00222120);
    frame.SetBounds(0, 0, 116, 116);
    frame.SetTransparent(true);
    frame.SetPicture(Bitmap(116, 116, 0x00FF00FF));
    bar.SetBounds(0, 0, w, 60);
    bar.SetAlphaBlendValue(192);
    readout.SetPosition(w - 188, 19);
    readout.SetTransparent(true);
    TFont font;
    font.Bold = true;
    font.Size = 12;
    font.Color = clWhite;
    readout.SetFont(font);
    Present();
    fond.NewPicture(w, h, 0x808080);  // into the window's pixels
    Present();
  }
  ~Screen() {
    for (Image* t : thumbs) delete t;
  }
  void AddThumbnails() {
    for (int i = 0; i < 28; ++i) {
      thumbs.push_back(new Image(&page));
      thumbs.back()->SetBounds(20 + 130 * (i % 7), 20 + 130 * (i / 7), 110, 110);
      thumbs.back()->SetPicture(Bitmap(110, 110, 0x00404040 + i));
    }
  }
  // Builds the frame and redraws what changed, as the window presenter does; send sees the
  // window's pixels as the display takes them.
  void Present(const WindowPainter::Send& send = {}) {
    painter.Paint(painter.Build({&main, &bar}), pixels, false, send);
  }
};

void BM_Frame_NewTest(benchmark::State& state) {
  Screen s(int(state.range(0)), int(state.range(1)));
  s.page.Hide();
  s.Present();
  for (auto _ : state) {
    s.fond.EditPicture();
    s.Present();
    benchmark::DoNotOptimize(s.pixels.Data());
  }
  pb::bench::CheckDrawn(state, s.pixels, "the frame");
}

void BM_Frame_MovingSquare(benchmark::State& state) {
  Screen s(int(state.range(0)), int(state.range(1)));
  s.page.Hide();
  s.bar.Hide();
  s.Present();
  int x = 0;
  for (auto _ : state) {
    x = (x + 8) % (s.w - 32);
    s.square.SetLeft(x);
    s.Present();
    benchmark::DoNotOptimize(s.pixels.Data());
  }
  pb::bench::CheckDrawn(state, s.pixels, "the frame");
  // Once more, looked at as the display takes the frame.
  x = (x + 8) % (s.w - 32);
  s.square.SetLeft(x);
  bool moved = false;
  s.Present([&](const std::vector<Rect>&) {
    moved = s.pixels.GetPixel(x + 16, s.h / 2 + 16) == clBlack &&
            s.pixels.GetPixel(x > 16 ? x - 16 : x + 48, s.h / 2 + 16) == TColor(0x808080);
  });
  if (!moved) pb::bench::Fail(state, "the square is not where it moved");
}

void BM_Frame_GalleryHover(benchmark::State& state) {
  Screen s(int(state.range(0)), int(state.range(1)));
  s.fond.Hide();
  s.bar.Hide();
  s.AddThumbnails();
  s.Present();
  int i = 0;
  for (auto _ : state) {
    i = (i + 1) % 28;
    s.frame.SetPosition(17 + 130 * (i % 7), 17 + 130 * (i / 7));
    s.Present();
    benchmark::DoNotOptimize(s.pixels.Data());
  }
  pb::bench::CheckDrawn(state, s.pixels, "the frame");
}

void BM_Frame_BarReadout(benchmark::State& state) {
  Screen s(int(state.range(0)), int(state.range(1)));
  s.page.Hide();
  s.Present();
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % s.w;
    s.readout.SetCaption("X Y = " + std::to_string(x) + ",500");
    s.Present();
    benchmark::DoNotOptimize(s.pixels.Data());
  }
  pb::bench::CheckDrawn(state, s.pixels, "the frame");
}

void BM_Frame_TouchStroke(benchmark::State& state) {
  Screen s(int(state.range(0)), int(state.range(1)));
  s.page.Hide();
  s.bar.Hide();
  s.surface.Show();
  s.Present();
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % (s.w / 2);
    s.surface.EditPicture().SetPixel(x, x % (s.h / 2), clWhite);
    s.Present();
    benchmark::DoNotOptimize(s.pixels.Data());
  }
  pb::bench::CheckDrawn(state, s.pixels, "the frame");
}

BENCHMARK(BM_Frame_NewTest)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_MovingSquare)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_GalleryHover)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_BarReadout)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_TouchStroke)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
