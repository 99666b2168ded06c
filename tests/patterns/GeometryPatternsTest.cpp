// Pixel tests of the square pattern, dot grid, coloured circle and line grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "patterns/Patterns.h"
#include "tests/patterns/PatternTestUtil.h"
#include "tests/patterns/PixelTable.h"

namespace pb::test {
namespace {

// Full-intensity colour of each variant: white, magenta, yellow, cyan, red, green, blue.
constexpr TColor kFull[7] = {0xFFFFFF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x0000FF, 0x00FF00, 0xFF0000};

// The parity of the two square indices decides the colour: pixel (250, 130) has 2 + 1 = 3, which
// is odd, so it is black. At 647x479 neither side is a multiple of 100, so the right and bottom
// squares are partial.
TEST(SquarePattern, HundredPixelCheckerboardWithColouredTopLeftSquare) {
  for (const SizedVariant& r : SizesAndVariants(0, {647, 479})) {
    Bitmap screen = RenderTest({12, r.Variant}, r.Size.W, r.Size.H);
    const TColor C = kFull[r.Variant];
    EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) {
      return (x / 100 + y / 100) % 2 == 0 ? C : clBlack;
    })) << r.Text();
  }
}

TEST(SquarePattern, LastColumnOfSquaresIsCutAtTheEdge) {
  // 1920 columns hold nineteen full squares and a strip of 20 pixels from column 1900. The bottom
  // row of squares, from row 1000, is 80 rows high: (1899, 1079) has 18 + 10, even and white,
  // while (1900, 1079) has 19 + 10, odd and black.
  Bitmap screen = RenderTest({12, 0}, 1920, 1080);
  EXPECT_TRUE(PixelsAre(screen, {{0, 0, 0xFFFFFF},
                                 {99, 99, 0xFFFFFF},
                                 {100, 0, 0},
                                 {199, 99, 0},
                                 {1899, 100, 0},
                                 {1900, 100, 0xFFFFFF},
                                 {1919, 199, 0xFFFFFF},
                                 {1919, 99, 0},
                                 {1900, 1079, 0},
                                 {1899, 1079, 0xFFFFFF}}));
}

TEST(DotGrid, DotsEvery32PixelsInsideAOnePixelFrame) {
  for (const SizedVariant& r : SizesAndVariants(0, {647, 479})) {
    const int W = r.Size.W, H = r.Size.H;
    const TColor C = kFull[r.Variant];
    Bitmap screen = RenderTest({14, r.Variant}, W, H);
    EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) {
      // The frame takes precedence over the dot pitch, so the last row and column are coloured
      // even where they are no multiple of 32. The conditional operator binds more loosely than
      // ||, so the colour is chosen by the whole condition.
      bool frame = x == 0 || y == 0 || x == W - 1 || y == H - 1;
      return frame || (x % 32 == 0 && y % 32 == 0) ? C : clBlack;
    })) << r.Text();
  }
}

TEST(DotGrid, NamedPixels) {
  // The neighbours of (32, 32) are black, which proves that a dot is one pixel. At 1366x768 the
  // last dot is at (1344, 736), since the next row, 768, is off the screen; the pixels beside the
  // frame there are black again.
  Bitmap screen = RenderTest({14, 5}, 1366, 768);
  EXPECT_TRUE(PixelsAre(screen, {{0, 0, 0x00FF00},
                                 {32, 0, 0x00FF00},
                                 {32, 32, 0x00FF00},
                                 {64, 96, 0x00FF00},
                                 {16, 16, 0},
                                 {33, 32, 0},
                                 {32, 33, 0},
                                 {31, 32, 0},
                                 {1365, 400, 0x00FF00},
                                 {700, 767, 0x00FF00},
                                 {1344, 736, 0x00FF00},
                                 {1364, 736, 0},
                                 {1344, 766, 0}}));
}

// D is (W - H) / 2, truncated toward zero, and is negative on a portrait screen: 601x900 gives
// -149. r is H * (1 - 1/sqrt(2)) / 2, rounded: 1080 rows give 158.16, so 158, and 600 rows give
// 87.87, so 88.
struct CircleCase {
  int W, H, D, r;  // D: left edge of the centred square, r: inset of the inscribed square
};

// Pixels fixed by the rules: the square outline, the circle touching it, the black inner square
// and its exact 45-degree diagonals. Points off the screen are dropped.
std::vector<PixelCase> CirclePixels(const CircleCase& c, TColor C) {
  // R is the outline's last column and n the side of the inner square. For 1920x1080 that makes R
  // = 1499, mid = 960 and n = 1080 - 316 = 764.
  const int D = c.D, H = c.H, r = c.r, R = D + H - 1, mid = D + H / 2, n = H - 2 * r;
  // A quarter of the way along the falling diagonal, far from its crossing with the other one, the
  // pixels to its left and right can be expected in full colour.
  const int q = n / 4;
  // clang-format off
  std::vector<PixelCase> p = {
      {D, 0, C}, {D, H / 2, C}, {D, H - 1, C}, {R, 0, C}, {R, H / 2, C}, {R, H - 1, C},
      {D + 1, 0, C}, {R - 1, 0, C}, {D + 1, H - 1, C}, {R - 1, H - 1, C},
      {D - 1, H / 2, 0}, {R + 1, H / 2, 0}, {D - 1, 0, 0}, {R + 1, H - 1, 0},
      {D + 1, 1, 0}, {R - 1, 1, 0}, {D + 1, H - 2, 0}, {R - 1, H - 2, 0},
      {mid, 1, C}, {mid, H - 2, C}, {D + 1, H / 2, C}, {R - 1, H / 2, C},
      {D + r, r, 0}, {D + H - r - 1, r, 0}, {D + r, H - r - 1, 0}, {D + H - r - 1, H - r - 1, 0},
      {mid, r, 0}, {mid, H - r - 1, 0}, {D + r, H / 2, 0}, {D + H - r - 1, H / 2, 0},
      {mid, r - 1, C}, {mid, H - r, C}, {D + r - 1, H / 2, C}, {D + H - r, H / 2, C},
      {mid, r + 1, C}, {D + r + 1, H / 2, C},
      {D + r + q + 1, r + q, C}, {D + r + q - 1, r + q, C},
  };
  // clang-format on
  for (int t : {0, 1, q, n / 2, n - 1}) {
    p.push_back({D + r + t, r + t, 0});
    // The rising diagonal lies one row below the inner square's corners. At 1080 rows it starts on
    // row 922, while the square's bottom side is on row 921, and it ends on row 159.
    p.push_back({D + r + t, H - r - t, 0});
  }
  // Only columns need the test, since the rows listed all lie between 0 and H - 1. At 600x900 the
  // square starts at column -150, so both its vertical sides are dropped.
  std::erase_if(p, [&](const PixelCase& k) { return k.X < 0 || k.X >= c.W; });
  return p;
}

// clang-format off
constexpr CircleCase kCircles[] = {
    {1920, 1080, 420, 158}, {1280, 1024, 128, 150}, {1366, 768, 299, 112},
    {1281, 1023, 129, 150}, {900, 600, 150, 88},    {3840, 2160, 840, 316},
    {600, 900, -150, 132},  {601, 900, -149, 132},
};
// clang-format on

TEST(ColoredCircle, SquareCircleInnerSquareAndDiagonals) {
  int v = 0;
  for (const CircleCase& c : kCircles) {
    // There are eight sizes and seven variants, so each variant is drawn at least once and the
    // last size uses variant 0 again.
    const int variant = v++ % 7;
    Bitmap screen = RenderTest({15, variant}, c.W, c.H);
    EXPECT_TRUE(PixelsAre(screen, CirclePixels(c, kFull[variant]))) << c.W << "x" << c.H;
  }
}

TEST(ColoredCircle, BlackOutsideTheSquare) {
  for (const CircleCase& c : kCircles) {
    // With D at or below zero the square spans the full width and leaves nothing outside it to
    // check.
    if (c.D <= 0) continue;
    Bitmap screen = RenderTest({15, 3}, c.W, c.H);
    // Inside the square the expected colour is the pixel itself, so those comparisons hold by
    // construction and only the columns beside the square are tested.
    EXPECT_TRUE(EveryPixelIs(
        screen,
        [&](int x, int y) { return x >= c.D && x < c.D + c.H ? screen.GetPixel(x, y) : clBlack; }))
        << c.W << "x" << c.H;
  }
}

TEST(ColoredCircle, CircleIsMirrorSymmetricAboveAndBelowTheInnerSquare) {
  for (const CircleCase& c : kCircles) {
    Bitmap screen = RenderTest({15, 0}, c.W, c.H);
    const int left = std::max(c.D, 0), right = std::min(c.D + c.H, c.W);
    // Row 0 is the square's outline. The loop ends before row r - 1, whose mirror row H - r
    // already holds the first pixel of the rising diagonal.
    for (int y = 1; y <= c.r - 2; ++y)
      for (int x = left; x < right; ++x) {
        // The mirror axis is the centre of the square, not of the screen. At 601x900 mx is 601 -
        // x, so column 0 mirrors to column 601, which is off the screen and is left out below.
        const int mx = 2 * c.D + c.H - 1 - x, my = c.H - 1 - y;
        TColor here = screen.GetPixel(x, y);
        if (mx >= 0 && mx < c.W) {
          ASSERT_EQ(here, screen.GetPixel(mx, y)) << c.W << "x" << c.H << " " << x << "," << y;
        }
        ASSERT_EQ(here, screen.GetPixel(x, my)) << c.W << "x" << c.H << " " << x << "," << y;
      }
  }
}

TEST(LineGrid, SeventeenLinesEachWayWithTheLastOnTheEdges) {
  for (const SizedVariant& r : SizesAndVariants(0, {647, 479})) {
    const int W = r.Size.W, H = r.Size.H;
    const TColor C = kFull[r.Variant];
    std::vector<char> column = PartStarts(16, W), row = PartStarts(16, H);
    // The seventeenth line would fall on column W and row H, just off the screen, so it is moved
    // in to the last column and row.
    column[W - 1] = row[H - 1] = true;
    Bitmap screen = RenderTest({21, r.Variant}, W, H);
    EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) {
      return column[x] || row[y] ? C : clBlack;
    })) << r.Text();
  }
}

TEST(LineGrid, LinePositionsOnFullHd) {
  // The spacing is 1080 / 16 = 67.5 rows, rounded down for each line rather than added up, so the
  // gaps alternate between 67 and 68.
  const int rows[] = {0,   67,  135, 202, 270, 337, 405,  472, 540,
                      607, 675, 742, 810, 877, 945, 1012, 1079};
  Bitmap screen = RenderTest({21, 6}, 1920, 1080);
  std::vector<PixelCase> cases;
  // Columns 1000 and 1001 lie between the vertical lines at 960 and 1080, so a coloured pixel here
  // can only come from a horizontal line.
  for (int y : rows) cases.push_back({1000, y, 0xFF0000}), cases.push_back({1001, y + 1, 0});
  // Rows 1001 and 1002 lie between the horizontal lines at 945 and 1012, so only the vertical
  // lines show.
  for (int x = 0; x <= 1800; x += 120)
    cases.push_back({x, 1001, 0xFF0000}), cases.push_back({x + 1, 1002, 0});
  cases.push_back({1919, 1001, 0xFF0000});
  cases.push_back({1918, 1001, 0});
  EXPECT_TRUE(PixelsAre(screen, cases));
}

}  // namespace
}  // namespace pb::test
