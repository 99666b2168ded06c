// Family 24 on screens of every shape: the photograph pixel for pixel, or fitted between bars.
#include "patterns/TestPhotos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "patterns/AssetPictures.h"
#include "patterns/Patterns.h"
#include "tests/patterns/PatternTestUtil.h"
#include "toolkit/imagefile/PngFile.h"

namespace pb {
namespace {

using test::EveryPixelIs;

TEST(FittedPhotoRect, FullHeightOrFullWidthWithEvenRounding) {
  struct Case {
    int sw, sh;
    Rect expected;
  };
  // clang-format off
  const Case cases[] = {
      {1920, 1200, {0, 60, 1920, 1140}},    // 16:10, unscaled between bars
      {1600, 1200, {0, 150, 1600, 1050}},   // 4:3
      {2560, 1440, {0, 0, 2560, 1440}},     // exactly 16:9
      {3840, 2160, {0, 0, 3840, 2160}},
      {3440, 1440, {440, 0, 3000, 1440}},   // 21:9
      {2048, 1080, {64, 0, 1984, 1080}},    // wider only
      {4000, 1080, {1040, 0, 2960, 1080}},
      {2563, 1440, {1, 0, 2562, 1440}},     // odd margin: the bars round down, the picture grows
      {1921, 1081, {0, 0, 1921, 1081}},     // just under 16:9: h = 1080.5625 rounds to 1081
      {1928, 1200, {0, 58, 1928, 1142}},    // h = 1084.5 rounds to the even 1084
      {1944, 1200, {0, 53, 1944, 1147}},    // h = 1093.5 rounds to the even 1094
      {1080, 1920, {0, 656, 1080, 1264}},   // portrait: h = 607.5 rounds to 608
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(FittedPhotoRect(c.sw, c.sh), c.expected) << c.sw << "x" << c.sh;
}

std::array<double, 3> MeanColour(const Bitmap& b, const Rect& r) {
  std::array<double, 3> sum{};
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      TColor c = b.GetPixel(x, y);
      sum[0] += RedOf(c), sum[1] += GreenOf(c), sum[2] += BlueOf(c);
    }
  for (double& s : sum) s /= double(r.Width()) * r.Height();
  return sum;
}

// A scaled copy keeps the colour of every area: each 20 x 20 block of the image on screen has
// the mean colour of the part of the photograph it stands for, give or take the filter's blur.
void ExpectScaledCopy(const Bitmap& screen, const Rect& image, const Bitmap& photo) {
  const int block = 20, sw = photo.Width() * block / image.Width(),
            sh = photo.Height() * block / image.Height();
  ASSERT_EQ(sw * image.Width(), photo.Width() * block) << "blocks must map to whole pixels";
  ASSERT_EQ(sh * image.Height(), photo.Height() * block);
  double worst = 0, total = 0;
  int blocks = 0;
  for (int by = 0; by < image.Height() / block; ++by)
    for (int bx = 0; bx < image.Width() / block; ++bx) {
      Rect shown{image.Left + bx * block, image.Top + by * block, 0, 0};
      shown.Right = shown.Left + block, shown.Bottom = shown.Top + block;
      auto a = MeanColour(screen, shown);
      auto b = MeanColour(photo, {bx * sw, by * sh, (bx + 1) * sw, (by + 1) * sh});
      for (int k = 0; k < 3; ++k) {
        double d = std::abs(a[k] - b[k]);
        worst = std::max(worst, d);
        total += d;
      }
      ++blocks;
    }
  // A picture one pixel out of place already averages over 1.1 and peaks over 12.
  EXPECT_LT(worst, 8.0);
  EXPECT_LT(total / (3.0 * blocks), 0.8);
}

// The screen sizes whose outcome is known by heart; image is where the photograph lands.
struct ScreenCase {
  int w, h, variant;
  Rect image;
};
// clang-format off
const ScreenCase kScreens[] = {
    {1920, 1080, 0, {0, 0, 1920, 1080}},    // the whole photograph, pixel for pixel
    {1366, 768, 1, {0, 0, 1920, 1080}},     // its top-left 1366 x 768, unscaled
    {1280, 1024, 2, {0, 0, 1920, 1080}},    // its top-left 1280 x 1024, unscaled
    {1920, 1200, 3, {0, 60, 1920, 1140}},   // 60-row bars, the photograph unscaled
    {1600, 1200, 4, {0, 150, 1600, 1050}},  // 150-row bars, scaled down to 1600 x 900
    {2560, 1440, 5, {0, 0, 2560, 1440}},    // no bars, scaled up by 4/3
    {3440, 1440, 6, {440, 0, 3000, 1440}},  // 440-column bars, scaled up by 4/3
    {2048, 1080, 0, {64, 0, 1984, 1080}},   // 64-column bars, the photograph unscaled
};
// clang-format on

TEST(DrawTestPhoto, ScreenSizes) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const Bitmap& photo = TestPhoto(c.variant);
    Bitmap screen = RenderTest({24, c.variant}, c.w, c.h);
    bool unscaled = c.image.Width() == photo.Width() && c.image.Height() == photo.Height();
    EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) {
      if (!c.image.Contains(x, y)) return clBlack;
      if (unscaled) return photo.GetPixel(x - c.image.Left, y - c.image.Top);
      return screen.GetPixel(x, y);
    }));
    if (!unscaled) ExpectScaledCopy(screen, c.image, photo);
  }
}

// A photograph that could not be decoded leaves a black screen on either path.
TEST(DrawPhoto, NoPhotographGivesABlackScreen) {
  for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}, std::pair{2560, 1600}}) {
    Bitmap screen(w, h, clWhite);
    Canvas fond(screen);
    DrawPhoto(fond, Bitmap());
    EXPECT_TRUE(EveryPixelIs(screen, [](int, int) { return clBlack; })) << w << "x" << h;
  }
}

// The command-line renderer carries the photographs inside it.
TEST(DrawTestPhoto, CommandLineRender) {
  std::string out = testing::TempDir() + "photo7-1366x768.png";
  std::string command = std::string(PIXBROOK_CLI) + " render 24 6 1366x768 " + out;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  Bitmap screen;
  std::string error;
  ASSERT_TRUE(ReadPng(out, screen, error)) << error;
  std::remove(out.c_str());
  ASSERT_EQ(screen.Width(), 1366);
  ASSERT_EQ(screen.Height(), 768);
  const Bitmap& photo = TestPhoto(6);
  EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) { return photo.GetPixel(x, y); }));
}

}  // namespace
}  // namespace pb
