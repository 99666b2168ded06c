// Tests of family 23: the persistence bands and moving squares, the colour bars, the 16-level
// steps and the four-intensity colour grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/Patterns.h"
#include "patterns/Persistence.h"
#include "tests/patterns/PatternTestUtil.h"
#include "tests/patterns/PixelTable.h"

namespace pb::test {
namespace {

std::string SizeText(int W, int H) { return std::to_string(W) + "x" + std::to_string(H); }

// Paints with DrawTest alone, whereas RenderTest also adds the moving squares at their starting
// places, so comparing the two isolates the squares. The bitmap starts white, so a pixel that
// DrawTest leaves unpainted reads as white.
Bitmap DrawOnly(int variant, int W, int H) {
  Bitmap screen(W, H, clWhite);
  Canvas fond(screen);
  DrawTest(fond, {23, variant});
  return screen;
}

// ---- Persistence bands and squares ----

TEST(PersistenceBands, MiddleHalfBetweenQuartersWithProductBeforeDivision) {
  // The band runs from H / 4 up to, but not including, 3 * H / 4, both rounded down. The order of
  // operations shows at height 1023: 3 * 1023 / 4 is 767, while 3 * (1023 / 4) would give 765.
  struct Case {
    int W, H, bandTop, bandEnd;  // band rows bandTop .. bandEnd - 1
  };
  const Case cases[] = {{1920, 1080, 270, 810}, {1281, 1023, 255, 767},  {1366, 768, 192, 576},
                        {900, 600, 150, 450},   {3840, 2160, 540, 1620}, {901, 601, 150, 450}};
  for (const Case& c : cases)
    for (int variant : {0, 1}) {
      const TColor band = variant == 0 ? clWhite : clBlack,
                   quarter = variant == 0 ? clBlack : clWhite;
      EXPECT_TRUE(EveryPixelIs(
          DrawOnly(variant, c.W, c.H),
          [&](int, int y) { return y >= c.bandTop && y < c.bandEnd ? band : quarter; }))
          << SizeText(c.W, c.H) << " variant " << variant;
    }
}

// The middle top is H / 2 - 16, which centres a 32-pixel square on the middle row, and the other
// two lie 106 rows above and below it. For H = 1023 that is 511 - 16 = 495, then 389 and 601.
struct SquareRows {
  int W, H;
  int Top[3];  // slow (4 px), middle (8 px), fast (16 px) square
};
// clang-format off
constexpr SquareRows kSquareRows[] = {
    {1920, 1080, {418, 524, 630}}, {1281, 1023, {389, 495, 601}}, {1366, 768, {262, 368, 474}},
    {900, 601, {178, 284, 390}}};
// clang-format on

TEST(PersistenceSquares, TopsFollowTheMiddleRow) {
  for (const SquareRows& s : kSquareRows)
    for (const MovingSquare& q : kMovingSquares) {
      // Rows are matched by speed because kMovingSquares lists the fast square first, while Top
      // runs from slow to fast. Any step other than 4 or 8 falls into the fast slot.
      const int slot = q.Step == 4 ? 0 : q.Step == 8 ? 1 : 2;
      EXPECT_EQ(SquareTop(q, s.H), s.Top[slot]) << q.Name << " at height " << s.H;
    }
}

TEST(PersistenceSquares, RenderShowsThreeSquaresAtTheLeftEdge) {
  for (const SquareRows& s : kSquareRows)
    for (int variant : {0, 1}) {
      // The squares take the opposite colour to the band they cross: black on the white band of
      // variant 0, white on the black band of variant 1.
      const TColor square = variant == 0 ? clBlack : clWhite;
      // Outside the squares the expected picture is the drawing itself, so this test judges only
      // what RenderTest adds; the band rows have their own test above.
      const Bitmap background = DrawOnly(variant, s.W, s.H);
      EXPECT_TRUE(EveryPixelIs(RenderTest({23, variant}, s.W, s.H),
                               [&](int x, int y) {
                                 for (int top : s.Top)
                                   if (x < 32 && y >= top && y < top + 32) return square;
                                 return background.GetPixel(x, y);
                               }))
          << SizeText(s.W, s.H) << " variant " << variant;
    }
}

TEST(PersistenceSquares, SquaresAreNotPartOfTheBackgroundDrawing) {
  const Bitmap black = DrawOnly(0, 1920, 1080), white = DrawOnly(1, 1920, 1080);
  // The points are corners of the squares' starting places, such as (31, 661), the last pixel of
  // the fast square at top 630. Each must still show the band colour.
  EXPECT_TRUE(PixelsAre(black, {{0, 418, clWhite}, {31, 661, clWhite}, {0, 524, clWhite}}));
  EXPECT_TRUE(PixelsAre(white, {{0, 418, clBlack}, {31, 661, clBlack}, {0, 524, clBlack}}));
}

// Compares whole pictures, so a stray square anywhere on variants 2 to 6 would fail, not just one
// at the left edge.
TEST(PersistenceSquares, OtherTestsShowNoSquares) {
  for (int variant = 2; variant < 7; ++variant)
    EXPECT_TRUE(RenderTest({23, variant}, 1281, 1023) == DrawOnly(variant, 1281, 1023)) << variant;
}

TEST(PersistenceSquares, OnlyVariantsZeroAndOneAnimate) {
  struct Case {
    int family, variant;
    bool animates;
  };
  // Families 22 and 24 appear with variants 0 and 1 to show that the variant alone does not
  // decide; the family must be 23 as well.
  const Case cases[] = {{23, 0, true},  {23, 1, true},  {23, 2, false}, {23, 6, false},
                        {22, 0, false}, {24, 1, false}, {13, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsPersistenceTest({c.family, c.variant}), c.animates) << c.family << "," << c.variant;
}

TEST(PersistenceSquares, PictureIsASolidSquareInItsColour) {
  for (const MovingSquare& q : kMovingSquares) {
    const Bitmap picture = SquarePicture(q);
    // The size is asserted first because EveryPixelIs has nothing to check in an empty picture and
    // would pass.
    ASSERT_EQ(picture.Width(), 32);
    ASSERT_EQ(picture.Height(), 32);
    EXPECT_TRUE(EveryPixelIs(picture, [&](int, int) { return q.Colour; })) << q.Name;
  }
}

// The limit is tested before the step, so a square may overhang the right edge. At width 1366 the
// limit is 1334: left 1333 still moves to 1337, where the square ends past the screen, while 1334
// returns to 0. At width 32 or less the limit is zero or negative, so a square at 0 stays there.
TEST(SquareTick, StepsWhileLeftIsBelowWidthMinus32ThenReturnsToZero) {
  struct Case {
    int left, step, width, next;
  };
  // clang-format off
  const Case cases[] = {
      {0, 16, 1920, 16},      {1872, 16, 1920, 1888}, {1888, 16, 1920, 0},
      {1328, 16, 1366, 1344}, {1344, 16, 1366, 0},    {1333, 4, 1366, 1337},
      {1334, 4, 1366, 0},     {1335, 8, 1366, 0},     {0, 8, 32, 0},
      {0, 4, 20, 0},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(NextSquareLeft(c.left, c.step, c.width), c.next)
        << c.left << " step " << c.step << " width " << c.width;
}

// Ticks one square from 0 until it is back at 0: its last position and how many it visits.
struct Cycle {
  int last, positions;
};
// Every tick moves all three squares of the variant, but only the chosen one is watched. The loop
// has no other exit, so it relies on that square coming back to exactly 0.
Cycle RunCycle(int variant, std::size_t square, int width) {
  SquareLefts lefts = kStartLefts;
  // The count starts at 1 because the starting position 0 is itself one of the positions visited.
  Cycle cycle{0, 1};
  for (;;) {
    TickSquares({23, variant}, width, lefts);
    if (lefts[square] == 0) return cycle;
    cycle.last = lefts[square];
    ++cycle.positions;
  }
}

// The last position is the smallest multiple of the step that is at least width - 32, and the
// count is last / step + 1. At width 1366 the fast square passes 1334 by landing on 1344, which is
// 84 steps and 85 positions.
TEST(SquareTick, CyclesAndOverhangAtTheRightEdge) {
  struct Case {
    int width;
    Cycle fast, middle, slow;
  };
  // clang-format off
  const Case cases[] = {
      {1920, {1888, 119}, {1888, 237}, {1888, 473}},
      {1366, {1344, 85}, {1336, 168}, {1336, 335}},
      {1281, {1264, 80}, {1256, 158}, {1252, 314}},
  };
  // clang-format on
  for (const Case& c : cases)
    for (int variant : {0, 1}) {
      const std::size_t first = variant == 0 ? 0 : 3;  // fast, middle, slow in table order
      const Cycle want[3] = {c.fast, c.middle, c.slow};
      for (std::size_t k = 0; k < 3; ++k) {
        const Cycle got = RunCycle(variant, first + k, c.width);
        EXPECT_EQ(got.last, want[k].last) << kMovingSquares[first + k].Name << " width " << c.width;
        EXPECT_EQ(got.positions, want[k].positions) << kMovingSquares[first + k].Name;
      }
    }
}

TEST(SquareTick, MovesOnlyTheSquaresOfTheCurrentPersistenceTest) {
  struct Case {
    int family, variant;
    SquareLefts after;
  };
  // All six start at 100, far from the wrap at 1888, so each expected change is exactly the
  // square's step: 16, 8 or 4.
  const SquareLefts before = {100, 100, 100, 100, 100, 100};
  // clang-format off
  const Case cases[] = {
      {23, 0, {116, 108, 104, 100, 100, 100}},
      {23, 1, {100, 100, 100, 116, 108, 104}},
      {23, 2, before},
      {22, 0, before},
      {1, 1, before},
  };
  // clang-format on
  for (const Case& c : cases) {
    SquareLefts lefts = before;
    TickSquares({c.family, c.variant}, 1920, lefts);
    EXPECT_EQ(lefts, c.after) << c.family << "," << c.variant;
  }
}

TEST(PersistenceSquares, DrawnAtTheirLeftValuesAndClippedAtTheRightEdge) {
  Bitmap screen = DrawOnly(0, 1366, 768);
  Canvas fond(screen);
  // The first three values are fast, middle and slow, drawn at rows 474, 368 and 262; the last
  // three belong to variant 1. The fast square would cover columns 1344 to 1375 but is cut at
  // 1365, and the white pixel at (0, 474) shows that the rest does not reappear on the left.
  DrawMovingSquares(fond, {23, 0}, {1344, 1336, 8, 0, 0, 0});
  EXPECT_TRUE(PixelsAre(screen, {{1343, 474, clWhite},
                                 {1344, 474, clBlack},
                                 {1365, 505, clBlack},
                                 {1335, 368, clWhite},
                                 {1336, 368, clBlack},
                                 {1365, 399, clBlack},
                                 {7, 262, clWhite},
                                 {8, 262, clBlack},
                                 {39, 293, clBlack},
                                 {40, 262, clWhite},
                                 {0, 474, clWhite}}));
}

// ---- Bars, steps and the intensity grid ----

// Bar colours, left to right or top to bottom.
constexpr TColor kBars[8] = {0xFFFFFF, 0x00FFFF, 0xFFFF00, 0x00FF00,
                             0xFF00FF, 0x0000FF, 0xFF0000, 0x000000};

TEST(ColourBars, EightBarsTileTheScreen) {
  for (const ScreenSize& s : kScreenSizes) {
    // Parts gives the bar index of each position, with edges at k * size / 8 rounded down, so bars
    // may differ by one pixel in width but leave no gap or overlap.
    const std::vector<int> column = Parts(8, s.W), row = Parts(8, s.H);
    EXPECT_TRUE(EveryPixelIs(RenderTest({23, 2}, s.W, s.H), [&](int x, int) {
      return kBars[column[x]];
    })) << SizeText(s.W, s.H);
    EXPECT_TRUE(EveryPixelIs(RenderTest({23, 3}, s.W, s.H), [&](int, int y) {
      return kBars[row[y]];
    })) << SizeText(s.W, s.H);
  }
}

TEST(ColourBars, EdgesOnOddSizes) {
  // Nine edges bound eight bars, the last being the screen size itself. They are written out
  // rather than taken from Parts, so a mistake in that helper cannot hide here. For example, 3 *
  // 1366 / 8 = 512.25 gives 512.
  const int columns[] = {0, 170, 341, 512, 683, 853, 1024, 1195, 1366};
  const int rows[] = {0, 127, 255, 383, 511, 639, 767, 895, 1023};
  const Bitmap vertical = RenderTest({23, 2}, 1366, 768),
               horizontal = RenderTest({23, 3}, 1281, 1023);
  std::vector<PixelCase> v, h;
  for (int k = 0; k < 8; ++k) {
    // Each bar is checked at its first pixel and at the last one before the next edge, so an edge
    // off by one in either direction fails.
    v.push_back({columns[k], 300, kBars[k]});
    v.push_back({columns[k + 1] - 1, 767, kBars[k]});
    h.push_back({1280, rows[k], kBars[k]});
    h.push_back({0, rows[k + 1] - 1, kBars[k]});
  }
  EXPECT_TRUE(PixelsAre(vertical, v));
  EXPECT_TRUE(PixelsAre(horizontal, h));
}

// Channels of the four step sets: gray, red, green, blue.
constexpr TColor kSets[4] = {0x010101, 0x000001, 0x000100, 0x010000};

TEST(LevelSteps, SixteenStepsPerSetAfterABlackReference) {
  for (const ScreenSize& s : kScreenSizes) {
    // Seventeen parts make one black reference, part 0, and sixteen steps, parts 1 to 16. The four
    // sets divide the other axis independently.
    const std::vector<int> stepX = Parts(17, s.W), stepY = Parts(17, s.H);
    const std::vector<int> setX = Parts(4, s.W), setY = Parts(4, s.H);
    EXPECT_TRUE(EveryPixelIs(RenderTest({23, 4}, s.W, s.H),
                             [&](int x, int y) {
                               const int n = stepX[x];
                               // Level 16 * n - 1 runs from 15 at n = 1 to 255 at n = 16.
                               // Multiplying by a set value copies it into that set's channels, as
                               // 15 * 0x010101 = 0x0F0F0F, and nothing carries because a level
                               // fits in one byte. Part 0 needs its own case, since the formula
                               // would give -1.
                               return n == 0 ? clBlack : TColor(16 * n - 1) * kSets[setY[y]];
                             }))
        << "rows " << SizeText(s.W, s.H);
    EXPECT_TRUE(EveryPixelIs(RenderTest({23, 5}, s.W, s.H),
                             [&](int x, int y) {
                               const int n = stepY[y];
                               return n == 0 ? clBlack : TColor(16 * n - 1) * kSets[setX[x]];
                             }))
        << "columns " << SizeText(s.W, s.H);
  }
}

TEST(LevelSteps, ReferenceAndEndSteps) {
  // Fixed values check the rounding of both divisions. At width 1366 the first step starts at 1366
  // / 17 = 80 and the last at 16 * 1366 / 17 = 1285, so column 1284 still has step 15, level 239
  // or 0xEF.
  const Bitmap rows = RenderTest({23, 4}, 1366, 768), columns = RenderTest({23, 5}, 1281, 1023);
  EXPECT_TRUE(PixelsAre(rows, {{79, 0, 0},
                               {79, 767, 0},
                               {80, 0, 0x0F0F0F},
                               {159, 191, 0x0F0F0F},
                               {160, 191, 0x1F1F1F},
                               {1365, 0, 0xFFFFFF},
                               {80, 192, 0x00000F},
                               {1365, 383, 0x0000FF},
                               {80, 384, 0x000F00},
                               {1365, 575, 0x00FF00},
                               {80, 576, 0x0F0000},
                               {1365, 767, 0xFF0000},
                               {1284, 767, 0xEF0000}}));
  EXPECT_TRUE(PixelsAre(columns, {{0, 59, 0},
                                  {1280, 59, 0},
                                  {0, 60, 0x0F0F0F},
                                  {319, 1022, 0xFFFFFF},
                                  {320, 60, 0x00000F},
                                  {640, 1022, 0x00FF00},
                                  {960, 961, 0xEF0000},
                                  {960, 962, 0xFF0000},
                                  {1280, 1022, 0xFF0000}}));
}

TEST(IntensityGrid, SevenHuesInFourIntensities) {
  // clang-format off
  const TColor grid[4][7] = {
      {0xFFFFFF, 0x00FFFF, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF, 0xFF0000},
      {0xC0C0C0, 0x00C0C0, 0xC0C000, 0x00C000, 0xC000C0, 0x0000C0, 0xC00000},
      {0x808080, 0x008080, 0x808000, 0x008000, 0x800080, 0x000080, 0x800000},
      {0x404040, 0x004040, 0x404000, 0x004000, 0x400040, 0x000040, 0x400000},
  };
  // clang-format on
  for (const ScreenSize& s : kScreenSizes) {
    // Rows choose the intensity (0xFF, 0xC0, 0x80, 0x40) and columns the hue, in the order of the
    // colour bars without black.
    const std::vector<int> row = Parts(4, s.H), column = Parts(7, s.W);
    EXPECT_TRUE(EveryPixelIs(RenderTest({23, 6}, s.W, s.H), [&](int x, int y) {
      return grid[row[y]][column[x]];
    })) << SizeText(s.W, s.H);
  }
  // Width 1281 is exactly 7 * 183, so hues change at multiples of 183, while the height does not
  // divide by 4 and the first intensity ends at row 254. Pixels on both sides of these edges are
  // pinned.
  const Bitmap odd = RenderTest({23, 6}, 1281, 1023);
  EXPECT_TRUE(PixelsAre(odd, {{182, 254, 0xFFFFFF},
                              {183, 254, 0x00FFFF},
                              {183, 255, 0x00C0C0},
                              {914, 1022, 0x400040},
                              {915, 1022, 0x000040},
                              {1097, 1022, 0x000040},
                              {1098, 1022, 0x400000},
                              {1280, 1022, 0x400000},
                              {1280, 0, 0xFF0000}}));
}

}  // namespace
}  // namespace pb::test
