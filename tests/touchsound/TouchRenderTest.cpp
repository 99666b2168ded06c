// The first screen of each touch test, pixel for pixel: black around the surface; the hatch
// over the 110 x 110 starting square and white; or the photograph as each test shows it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>

#include <cstdlib>
#include <filesystem>

#include "toolkit/imagefile/PngFile.h"
#include "touchsound/TestPictures.h"
#include "touchsound/TouchSoundRender.h"

namespace pb {
namespace {

// Variants 0 and 1: the surface W/2 x H/2 at (W/4, H/4) and its hatch lines, outline and
// the starting square between them.
TColor HatchModel(int x, int y, int W, int H, TColor hatch) {
  const int left = W / 4, top = H / 4, w = W / 2, h = H / 2;
  const int u = x - left, v = y - top;
  if (u < 0 || v < 0 || u >= w || v >= h) return clBlack;
  if (u == 0 || v == 0 || u == w - 1 || v == h - 1) return hatch;
  if ((u + v) % 8 == 0 || (u - v) % 8 == 0) return hatch;
  return u < 110 && v < 110 ? TColor(0x00891400) : clWhite;
}

TEST(TouchRender, HatchedSurfacesOverTheStartingSquare) {
  struct Case {
    int variant, W, H;
    TColor hatch;
  } cases[] = {{0, 1024, 768, 0x00A04000}, {1, 1024, 768, 0x00002090}, {0, 901, 603, 0x00A04000}};
  for (const Case& c : cases) {
    const Bitmap screen = RenderTouchSoundTest(c.variant, c.W, c.H);
    ASSERT_EQ(screen.Width(), c.W);
    for (int y = 0; y < c.H; ++y)
      for (int x = 0; x < c.W; ++x)
        ASSERT_EQ(screen.GetPixel(x, y), HatchModel(x, y, c.W, c.H, c.hatch))
            << "variant " << c.variant << " " << x << "," << y;
  }
}

// Variants 2 to 5 at 1024 x 768: where the photograph's pixels land.
TEST(TouchRender, PhotographSurfaces) {
  const Bitmap& flower = FlowerPicture();
  ASSERT_EQ(flower.Width(), 711);
  const Bitmap pan =
      RenderTouchSoundTest(2, 1024, 768);  // 355 x 300 window at (334, 234), unscaled
  const Bitmap zoom = RenderTouchSoundTest(3, 1024, 768);    // whole photo stretched onto 355 x 300
  const Bitmap rotate = RenderTouchSoundTest(4, 1024, 768);  // 711 x 601 at (156, 83)
  const Bitmap tap = RenderTouchSoundTest(5, 1024, 768);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 355; ++x) {
      ASSERT_EQ(pan.GetPixel(334 + x, 234 + y), flower.GetPixel(177 + x, 150 + y)) << x << "," << y;
      const TColor scaled = flower.GetPixel((2 * x + 1) * 711 / 710, (2 * y + 1) * 601 / 600);
      ASSERT_EQ(zoom.GetPixel(334 + x, 234 + y), scaled) << x << "," << y;
    }
  EXPECT_TRUE(zoom == tap);
  for (const Bitmap* b : {&pan, &zoom}) {
    EXPECT_EQ(b->GetPixel(333, 300), clBlack);
    EXPECT_EQ(b->GetPixel(689, 300), clBlack);
    EXPECT_EQ(b->GetPixel(500, 534), clBlack);
  }
  // Rotate: black surface with the photograph stretched into (178, 151)-(533, 450).
  EXPECT_EQ(rotate.GetPixel(156, 83), clBlack);
  EXPECT_EQ(rotate.GetPixel(156 + 177, 83 + 300), clBlack);
  EXPECT_EQ(rotate.GetPixel(156 + 533, 83 + 300), clBlack);
  EXPECT_EQ(rotate.GetPixel(156 + 178, 83 + 151), flower.GetPixel(1, 1));
  EXPECT_EQ(rotate.GetPixel(156 + 532, 83 + 449), flower.GetPixel(709, 599));
  EXPECT_EQ(rotate.GetPixel(155, 300), clBlack);
}

TEST(TouchRender, ScreensSmallerThanTheSurfaceCutItOrShrinkThePhotograph) {
  for (int v = 0; v < 6; ++v) {
    const Bitmap tiny = RenderTouchSoundTest(v, 3, 2);
    EXPECT_EQ(tiny.Width(), 3);
    const Bitmap narrow = RenderTouchSoundTest(v, 200, 900);
    EXPECT_EQ(narrow.Height(), 900);
  }
  // The rotate test's surface is shrunk to the screen with its proportions (118 x 100 at
  // (41, 0) on 200 x 100), not cut off: the photograph in its middle half, around the centre.
  const Bitmap rotate = RenderTouchSoundTest(4, 200, 100);
  Rect drawn{200, 100, 0, 0};
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (rotate.GetPixel(x, y) != clBlack)
        drawn = {std::min(drawn.Left, x), std::min(drawn.Top, y), std::max(drawn.Right, x + 1),
                 std::max(drawn.Bottom, y + 1)};
  EXPECT_EQ(drawn, (Rect{71, 25, 129, 75}));
}

// pixbrook-cli draws the same first screens.
TEST(TouchRender, TheCommandLineToolRendersTheSameScreens) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("pb-touch-cli-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (int v = 0; v < 6; ++v) {
    const fs::path out = dir / ("touch" + std::to_string(v) + ".png");
    const std::string command =
        std::string(PIXBROOK_CLI) + " render 25 " + std::to_string(v) + " 800x600 " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Bitmap picture;
    std::string error;
    ASSERT_TRUE(ReadPng(out.string(), picture, error)) << error;
    EXPECT_TRUE(picture == RenderTouchSoundTest(v, 800, 600)) << v;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pb
