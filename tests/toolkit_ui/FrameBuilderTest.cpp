// The screen's picture list: redrawing only the changed areas keeps the screen equal to the
// painter's algorithm, and the changed areas are no larger than what moved.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/toolkit_ui/PainterReference.h"
#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/ui/Compositor.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Panel.h"

namespace pb {
namespace {

// Drives a small two-form screen through FrameBuilder and compares the result pixel by pixel with
// a reference painter and with ComposeScreen. In the main test each step changes the scene, builds
// the next frame, asks ChangedAreas what differs from the frame on show, and draws only those
// areas into a bitmap kept from step to step. An area that is missed leaves old pixels behind and
// fails the comparison. One builder serves each whole sequence, so what it keeps between builds is
// tested too. Noise makes repeatable pictures from a seed, in which a shifted copy is easy to tell
// from a correct one.
Bitmap Noise(int w, int h, int seed) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] = std::uint32_t((x * 73 + y * 151 + seed) * 2654435761u) & 0xFFFFFF;
  return b;
}

// A 64 x 48 screen: fond, a square, a keyed arrow, a panel with a child, and a bar overlay.
struct Scene {
  Form main, bar;
  // Creation order is z-order, so the arrow lies above the square and the panel above both.
  Image fond{&main}, square{&main}, arrow{&main};
  Panel panel{&main};
  Image child{&panel};
  std::vector<const Form*> forms{&main, &bar};

  Scene() {
    main.SetBounds(0, 0, 64, 48);
    fond.SetBounds(0, 0, 64, 48);
    fond.SetPicture(Noise(64, 48, 1));
    square.SetBounds(4, 20, 6, 6);
    square.SetPicture(Bitmap(6, 6, clBlack));
    arrow.SetBounds(40, 20, 8, 10);
    arrow.SetTransparent(true);
    Bitmap a = Noise(8, 10, 2);
    // Rows 0 to 9 write columns 0 to 7, then 0 and 1. The pixel at 0,9 supplies the colour and is
    // never overwritten, so every row gets the same one.
    for (int y = 0; y < 10; ++y) a.SetPixel(y % 8, y, a.GetPixel(0, 9));  // some keyed pixels
    arrow.SetPicture(a);
    panel.SetBounds(20, 30, 16, 12);
    panel.SetColor(0x00222120);
    child.SetBounds(2, 2, 5, 5);
    child.SetPicture(Noise(5, 5, 3));
    bar.SetBounds(0, 0, 64, 8);
    bar.SetAlphaBlendValue(192);
  }
};

// Steps run in order on one scene, so each starts from what the earlier ones left; "arrow shown"
// needs "arrow hidden" before it.
struct Step {
  const char* name;
  std::function<void(Scene&)> act;
  int maxRedrawn;  // pixels the changed areas may cover at most
};

TEST(FrameBuilder, RedrawingChangedAreasKeepsTheScreenExact) {
  // clang-format off
  const Step steps[] = {
      {"nothing", [](Scene&) {}, 0},
      {"square moves", [](Scene& s) { s.square.SetPosition(10, 22); }, 72},
      {"square under the bar", [](Scene& s) { s.square.SetPosition(30, 4); }, 72 + 64 * 8},
      {"fond pixel", [](Scene& s) { s.fond.EditPicture().SetPixel(5, 5, 0x123456); }, 64 * 48},
      {"arrow hidden", [](Scene& s) { s.arrow.Hide(); }, 80},
      {"arrow shown", [](Scene& s) { s.arrow.Show(); }, 80},
      {"square below arrow", [](Scene& s) { s.square.SetPosition(42, 22); s.square.SendToBack(); s.fond.SendToBack(); }, 64 * 48},
      {"panel child moves", [](Scene& s) { s.child.SetPosition(9, 6); }, 16 * 12},
      {"bar hidden", [](Scene& s) { s.bar.Hide(); }, 64 * 8},
      {"bar shown", [](Scene& s) { s.bar.Show(); }, 64 * 8},
      {"bar colour", [](Scene& s) { s.bar.SetColor(0x00FF8000); }, 64 * 8},
      {"fond hidden", [](Scene& s) { s.fond.Hide(); }, 64 * 48},
      {"window colour", [](Scene& s) { s.main.SetColor(0x000000FF); }, 64 * 48},
      {"main hidden", [](Scene& s) { s.main.Hide(); }, 64 * 48},
  };
  // clang-format on
  Scene s;
  FrameBuilder builder;
  Bitmap screen(64, 48, clBlack);
  // This is a copy, so the frame on show stays available for comparison after the next Build.
  Frame shown = builder.Build(s.forms);
  DrawFrame(shown, screen, screen.Bounds());
  ASSERT_EQ(screen, reference::PaintScreen(s.forms, 64, 48));
  ASSERT_EQ(ComposeScreen(s.forms, 64, 48), screen);
  for (const Step& step : steps) {
    step.act(s);
    const Frame& next = builder.Build(s.forms);
    int redrawn = 0;
    for (const Rect& r : ChangedAreas(shown, next)) {
      DrawFrame(next, screen, r);
      // Areas are clipped to the screen and summed, so pixels in overlapping areas count twice.
      // The square's old and new places give 2 * 36 = 72; moving it under the bar adds the whole
      // strip, 64 * 8 = 512.
      redrawn += r.Intersect(screen.Bounds()).Width() * r.Intersect(screen.Bounds()).Height();
    }
    shown = next;
    EXPECT_EQ(screen, reference::PaintScreen(s.forms, 64, 48)) << step.name;
    EXPECT_EQ(ComposeScreen(s.forms, 64, 48), screen) << step.name;
    EXPECT_LE(redrawn, step.maxRedrawn) << step.name;
  }
}

TEST(FrameBuilder, OverlayIsBlendedOverWhatLiesBeneathIt) {
  Scene s;
  FrameBuilder builder;
  const Frame& frame = builder.Build(s.forms);
  ASSERT_EQ(frame.Layers.back().Source, &s.bar);
  const Bitmap& strip = *frame.Layers.back().Pixels;
  // Black at 192 over fond's pixel: each channel keeps (c * 63 + 127) / 255.
  TColor under = s.fond.Picture().GetPixel(10, 3);
  // The weight left is 255 - 192 = 63, and 127 rounds to nearest: a channel of 100 gives 6427 /
  // 255 = 25, where plain truncation would give 24.
  auto keep = [](int c) { return (c * 63 + 127) / 255; };
  EXPECT_EQ(strip.GetPixel(10, 3),
            Rgb(keep(RedOf(under)), keep(GreenOf(under)), keep(BlueOf(under))));
}

TEST(FrameBuilder, OverlayIsReblendedOnlyWhenSomethingBeneathItChanges) {
  Scene s;
  FrameBuilder builder;
  // Every call builds again with the same builder, since a new one would have no earlier strip to
  // keep.
  auto bar = [&] { return builder.Build(s.forms).Layers.back().Revision; };
  auto first = bar();
  s.square.SetPosition(30, 30);  // away from the bar
  EXPECT_EQ(bar(), first);
  s.square.SetPosition(30, 2);  // beneath it
  auto second = bar();
  EXPECT_NE(second, first);
  s.square.SetPosition(30, 30);  // gone from beneath it again
  // Nothing lies between bar and fond now, as at first, but the strip still holds the square and
  // must be blended anew.
  EXPECT_NE(bar(), second);
}

TEST(FrameBuilder, ScreenLayersAreInScreenPixels) {
  Scene s;
  s.main.SetPosition(3, 2);
  s.bar.SetPosition(0, 40);
  FrameBuilder builder;
  const Frame& frame = builder.Build(s.forms);
  // The layers are fond, square, arrow, panel and bar. The panel's child is drawn within the
  // panel's layer and gets none of its own.
  ASSERT_EQ(frame.Layers.size(), 5u);
  EXPECT_EQ(frame.BaseArea, (Rect{3, 2, 67, 50}));
  // The square's 4,20 in the form is offset by the form's 3,2.
  EXPECT_EQ(frame.Layers[1].Dest, (Rect{7, 22, 13, 28}));
  EXPECT_EQ(frame.Layers[4].Dest, (Rect{0, 40, 64, 48}));
}

}  // namespace
}  // namespace pb
