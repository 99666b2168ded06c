// Pixel tests of the main test picture: border, grid, ramp strips and line bands at several sizes.
#include <gtest/gtest.h>

#include <vector>

#include "PatternTestUtil.h"
#include "patterns/Patterns.h"

namespace pb {
namespace {

using test::Hex;

// Checks the main test picture, family 1, in two ways. The kProbes table fixes single pixels on
// both sides of region edges, including screens so short that regions overlap or vanish. The later
// tests sweep whole regions with formulas: RampColour for the sixteen ramp strips, and a grid rule
// for the field beside them. The layout follows from two values, the strip width Sw = (W - 160) /
// 16 and the vertical offset Y0 = (H - 672) / 2, with the ramps starting at column 80 and row Y0 +
// 80. Each test renders its own bitmaps, so their order does not matter.
constexpr TColor kGray = 0x808080, kBlack = 0x000000, kWhite = 0xFFFFFF;

// One expected pixel. Colours keep red in the lowest byte, so 0x0000FF is red and 0xFF0000 is
// blue.
struct Probe {
  int x, y;
  TColor colour;
  // Printed when the probe fails, to name the region without working back from the coordinates. It
  // points to a string literal, so nothing has to be freed.
  const char* what;
};

// The probes of one screen size, grouped so that the picture is rendered once for all of them.
// Every probe must lie within W x H, as the coordinates go to GetPixel unchecked.
struct SizeProbes {
  int W, H;
  std::vector<Probe> probes;
};

// Expected pixels at the edges of each region, worked out by hand for each screen size.
// clang-format off
const SizeProbes kProbes[] = {
    // Sw = 110, Y0 = 204, Yh = 102; content columns 80..1839, ramps rows 284..795.
    {1920,
     1080,
     {{0, 0, kGray, "frame over the first border square"},
      {1, 1, kBlack, "top-left border square"},
      {15, 15, kBlack, "top-left border square, inner corner"},
      {1, 17, kWhite, "second square of the left edge"},
      {17, 1, kWhite, "second square of the top edge"},
      {1918, 1, kWhite, "right edge starts white"},
      {1918, 17, kBlack, "second square of the right edge"},
      {1, 1078, kWhite, "left edge square over the bottom edge"},
      {1918, 1078, kBlack, "bottom-right corner square"},
      {1919, 500, kGray, "frame, right column"},
      {500, 1079, kGray, "frame, bottom row"},
      {16, 40, kBlack, "grid column 16"},
      {17, 40, kGray, "gray field"},
      {40, 48, kBlack, "grid row 48"},
      {40, 47, kGray, "gray field above grid row"},
      {79, 284, kGray, "left of the ramps"},
      {80, 81, kBlack, "one-pixel band, even column"},
      {81, 81, kWhite, "one-pixel band, odd column"},
      {81, 182, kWhite, "last row of the one-pixel band"},
      {82, 182, kBlack, "last row of the one-pixel band"},
      {81, 183, kBlack, "two-pixel band, column 4k+1"},
      {82, 183, kWhite, "two-pixel band, column 4k+2"},
      {83, 283, kWhite, "two-pixel band, column 4k+3"},
      {1840, 182, kBlack, "one-pixel band reaches column 80 + 16 Sw"},
      {1839, 283, kWhite, "two-pixel band, column 1839"},
      {1840, 283, kBlack, "two-pixel band, column 1840"},
      {1841, 200, kGray, "right of the vertical bands"},
      {80, 284, 0x000000, "strip 0 band 0: red 0"},
      {80, 286, 0x000001, "strip 0 band 1: red 1"},
      {189, 795, 0x0000FF, "strip 0 band 255: red 255"},
      {112, 400, 0x00003A, "strip 0 band 58 over a grid column"},
      {190, 315, 0x000000, "strip 1 band 15: red 0"},
      {190, 316, 0x000010, "strip 1 band 16: red 16"},
      {300, 284, 0x0000F0, "strip 2 band 0: red 240"},
      {409, 795, 0x000000, "strip 2 band 255: red 0"},
      {410, 284, 0x0000FF, "strip 3 band 0: red 255"},
      {1400, 540, 0x808080, "strip 12 band 128: gray 128"},
      {1839, 284, 0xFFFFFF, "strip 15 band 0: gray 255"},
      {1839, 795, 0x000000, "strip 15 band 255: gray 0"},
      {80, 795, 0x0000FF, "last ramp row"},
      {80, 796, kBlack, "one-pixel horizontal band, even row"},
      {80, 797, kWhite, "one-pixel horizontal band, odd row"},
      {1839, 797, kWhite, "horizontal band, last column"},
      {80, 896, kBlack, "one-pixel horizontal band, row 896"},
      {80, 898, kWhite, "two-pixel band redraws row 898"},
      {80, 900, kBlack, "two-pixel horizontal band, row 4k"},
      {80, 1000, kBlack, "last row of the two-pixel band"},
      {500, 1001, kGray, "below the bands"}}},
    // Sw = 75, Y0 = 48, Yh = 24; content columns 80..1279, ramps rows 128..639.
    {1366,
     768,
     {{1279, 90, kWhite, "one-pixel band, odd column"},
      {1280, 90, kBlack, "one-pixel band, column 80 + 16 Sw"},
      {1281, 90, kGray, "right of the vertical bands"},
      {1280, 104, kBlack, "last row of the one-pixel band"},
      {1281, 105, kGray, "right of the two-pixel band"},
      {1278, 105, kWhite, "two-pixel band, column 4k+2"},
      {1280, 127, kBlack, "last row of the two-pixel band"},
      {154, 639, 0x0000FF, "strip 0, last column, band 255"},
      {155, 639, 0x0000F0, "strip 1, first column, band 255: red 240"},
      {1279, 128, kWhite, "strip 15, last column, band 0"},
      {1280, 128, kGray, "right of the ramps"},
      {1279, 640, kBlack, "one-pixel horizontal band, row 640"},
      {1279, 641, kWhite, "one-pixel horizontal band, row 641"},
      {1280, 641, kGray, "horizontal bands end before column 80 + 16 Sw"},
      {500, 664, kBlack, "two-pixel band, row 664"},
      {500, 666, kWhite, "two-pixel band, row 666"},
      {500, 689, kGray, "below the bands"},
      {1364, 1, kWhite, "right edge starts white"},
      {1350, 17, kBlack, "second square of the right edge"},
      {1349, 17, kGray, "left of the right edge"},
      {500, 760, kBlack, "bottom edge square"},
      {500, 751, kGray, "above the bottom edge"}}},
    // Odd size: Sw = 70, Y0 = 175, Yh = 87; content columns 80..1199, ramps rows 255..766.
    {1281,
     1023,
     {{1200, 167, kBlack, "one-pixel band, last row"},
      {1199, 168, kWhite, "two-pixel band, column 4k+3"},
      {1201, 168, kGray, "right of the vertical bands"},
      {1199, 255, kWhite, "strip 15 band 0"},
      {1201, 255, kGray, "right of the ramps"},
      {80, 766, 0x0000FF, "strip 0 band 255"},
      {80, 767, kWhite, "one-pixel horizontal band starts on an odd row"},
      {80, 854, kWhite, "two-pixel band redraws row 854"},
      {500, 942, kWhite, "last band row, 942"},
      {500, 943, kGray, "below the bands"},
      {1265, 40, kWhite, "right edge, second square pair"},
      {1264, 40, kBlack, "grid column 1264"},
      {1, 1021, kWhite, "left edge over the bottom edge"},
      {0, 1021, kGray, "frame, left column"},
      {1280, 1021, kGray, "frame, right column"},
      {40, 1007, kWhite, "bottom edge square"},
      {40, 1006, kGray, "above the bottom edge"}}},
    // Below 672 rows: Y0 = -36, Yh = -18; the vertical bands run upward over the ramps, which
    // start at row 44; no horizontal bands.
    {900,
     600,
     {{218, 44, 0x0000FF, "strip 3 band 0 above the bands"},
      {218, 45, kWhite, "two-pixel band from row 45"},
      {220, 45, kBlack, "two-pixel band, column 4k"},
      {218, 63, kWhite, "two-pixel band, last row"},
      {218, 64, kBlack, "one-pixel band from row 64"},
      {219, 64, kWhite, "one-pixel band, odd column"},
      {219, 81, kWhite, "one-pixel band, row 81"},
      {219, 82, 0x0000EC, "strip 3 band 19: red 236"},
      {816, 70, kBlack, "one-pixel band, column 80 + 16 Sw"},
      {817, 70, kGray, "right of the bands"},
      {815, 50, kWhite, "two-pixel band, column 4k+3"},
      {815, 100, 0xE3E3E3, "strip 15 band 28: gray 227"},
      {300, 555, 0x00FF00, "strip 4 band 255: green 255"},
      {300, 556, kGray, "no horizontal bands"},
      {300, 599, kGray, "frame, bottom row"}}},
    // Y0 = 0, Yh = 0: no one-pixel band; the two-pixel band is the single row 81, drawn by
    // lines running upward from row 81 to row 80, over the second row of the ramps' band 0.
    {900,
     672,
     {{82, 81, kWhite, "two-pixel band, column 4k+2"},
      {80, 81, kBlack, "two-pixel band, column 4k"},
      {302, 81, kWhite, "two-pixel band over strip 4"},
      {304, 81, kBlack, "two-pixel band over strip 4, column 4k"},
      {302, 80, kBlack, "strip 4 band 0, first row"},
      {302, 82, 0x000100, "strip 4 band 1: green 1"},
      {816, 81, kBlack, "band reaches column 80 + 16 Sw"},
      {817, 81, kGray, "right of the band"},
      {300, 592, kBlack, "the one horizontal band row, H - 80"},
      {300, 593, kGray, "below the bands"}}},
    // Y0 = 1, Yh = 0: both vertical bands are empty lines; row 81 keeps the ramps' band 0.
    {900,
     674,
     {{82, 81, kBlack, "strip 0 band 0, no band over it"}, {302, 83, 0x000100, "strip 4 band 1"}}},
    // Sw = 230, Y0 = 744, Yh = 372; content columns 80..3759, ramps rows 824..1335.
    {3840,
     2160,
     {{3760, 452, kBlack, "one-pixel band, column 80 + 16 Sw"},
      {3759, 452, kWhite, "one-pixel band, odd column"},
      {3759, 453, kWhite, "two-pixel band, column 4k+3"},
      {3757, 453, kBlack, "two-pixel band, column 4k+1"},
      {3761, 453, kGray, "right of the bands"},
      {3759, 824, kWhite, "strip 15 band 0"},
      {3759, 1335, kBlack, "strip 15 band 255"},
      {1920, 1080, 0x800000, "strip 8 band 128: blue 128"},
      {1919, 1080, 0x007F00, "strip 7 band 128: green 127"},
      {2001, 2079, kWhite, "two-pixel band, row 4k+3"},
      {2001, 2080, kBlack, "last band row is H - 80"},
      {2001, 2081, kGray, "below the bands"}}},
};
// clang-format on

TEST(MainTestPicture, PixelsAtRegionEdges) {
  for (const SizeProbes& s : kProbes) {
    const Bitmap screen = RenderTest({1, 0}, s.W, s.H);
    // EXPECT rather than ASSERT lets the remaining probes run after a mismatch, and the set of
    // failing regions helps to show which edge has moved.
    for (const Probe& p : s.probes)
      EXPECT_EQ(Hex(screen.GetPixel(p.x, p.y)), Hex(p.colour))
          << s.W << "x" << s.H << " at (" << p.x << ", " << p.y << "): " << p.what;
  }
}

// Strip m, band s reads as the ramp table: hue by m div 4, kind by m mod 4.
TColor RampColour(int m, int s) {
  // Multiplying by a unit puts the level into the red, green or blue byte, or into all three for
  // gray. Levels stay within 0 to 255, so nothing carries into the next byte.
  static constexpr TColor kUnit[4] = {0x000001, 0x000100, 0x010000, 0x010101};
  // The four kinds are a smooth rise, a rise in steps of 16, a fall in steps of 16 and a smooth
  // fall. The stepped ones run between 0 and 240 and never reach 255: band 0 of strip 2 is 16 *
  // (255 / 16) = 240, and band 255 of the same strip is 0.
  const int levels[4] = {s, 16 * (s / 16), 16 * ((255 - s) / 16), 255 - s};
  // Strip 7, band 128 has kind 3 and hue 1: level 255 - 128 = 127 times 0x000100 gives 0x007F00,
  // the green the table expects at 3840x2160.
  return TColor(levels[m % 4]) * kUnit[m / 4];
}

TEST(MainTestPicture, EveryRampBandAtEveryStripEdge) {
  for (test::ScreenSize size : test::kScreenSizes) {
    const Bitmap screen = RenderTest({1, 0}, size.W, size.H);
    // These repeat the layout rule instead of asking the drawing code. Both divisions drop a
    // remainder: 1366 columns give 1206 / 16 = 75, and the six columns left over stay to the right
    // of the strips. 672 is the 512 ramp rows plus 80 above and 80 below.
    const int Sw = (size.W - 160) / 16, Y0 = (size.H - 672) / 2;
    // Each band is two rows high, and of each row the first and last column of the strip are read.
    // A strip that is one column too wide or too narrow, or shifted by one, therefore fails at its
    // border with a strip of another colour.
    for (int m = 0; m < 16; ++m)
      for (int s = 0; s < 256; ++s)
        for (int x : {80 + m * Sw, 80 + (m + 1) * Sw - 1})
          for (int y : {Y0 + 80 + 2 * s, Y0 + 81 + 2 * s}) {
            // At 600 rows Y0 is -36, so the ramps start on row 44 while the line bands cover rows
            // 45 to 81. The first band left whole is number 19, on rows 82 and 83, so the check
            // resumes there.
            if (y < 82 && Y0 < 0) continue;  // short screens draw the line bands over the top
            // ASSERT ends the test at the first mismatch; a shifted ramp would otherwise report
            // thousands of pixels.
            ASSERT_EQ(Hex(screen.GetPixel(x, y)), Hex(RampColour(m, s)))
                << size.W << "x" << size.H << " strip " << m << " band " << s;
          }
  }
}

TEST(MainTestPicture, EveryVariantDrawsTheSamePicture) {
  // Variant 0 is the reference, and the whole bitmaps are compared. In the other patterns the
  // variant chooses the hue; this picture must ignore it.
  const Bitmap first = RenderTest({1, 0}, 1281, 1023);
  for (int v = 1; v < 7; ++v) EXPECT_EQ(RenderTest({1, v}, 1281, 1023), first) << v;
}

// Everything not covered by the border, frame, grid, ramps or bands stays the gray field, and
// the grid is black wherever nothing is drawn over it.
TEST(MainTestPicture, GrayFieldAndGridOutsideTheContent) {
  for (test::ScreenSize size : test::kScreenSizes) {
    const Bitmap screen = RenderTest({1, 0}, size.W, size.H);
    // The column just after the last strip, 1840 on a screen 1920 wide. The vertical line bands
    // still paint it, as the probes at column 1840 show, so the field starts one column further
    // right and the test below is x > Right, not x >= Right.
    const int Right = 80 + 16 * ((size.W - 160) / 16);
    auto outsideContent = [&](int x, int y) {
      // The 16 pixels along each edge hold the border squares and the frame and are left out. What
      // remains is the field to the left and right of the content; the columns from 80 to Right
      // are skipped over the full height, including the rows above and below the bands.
      return (x < 80 || x > Right) && x >= 16 && x < size.W - 16 && y >= 16 && y < size.H - 16;
    };
    for (int y = 0; y < size.H; ++y)
      for (int x = 0; x < size.W; ++x) {
        if (!outsideContent(x, y)) continue;
        // Grid lines lie 32 pixels apart and start at 16, the first pixel inside the border. One
        // match is enough: (40, 48) is black because 48 % 32 is 16, while (40, 47) is gray.
        const TColor want = (x % 32 == 16 || y % 32 == 16) ? kBlack : kGray;
        // The first wrong pixel ends the whole test, so the sizes after it are not looked at until
        // it is right.
        ASSERT_EQ(Hex(screen.GetPixel(x, y)), Hex(want))
            << size.W << "x" << size.H << " at (" << x << ", " << y << ")";
      }
  }
}

}  // namespace
}  // namespace pb
