// Filled rectangles: right column and bottom row excluded, clipping, clear and hatch brushes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/toolkit/CanvasTestUtil.h"

namespace pb::test {
namespace {

struct FillCase {
  const char* Name;
  Rect R;
  std::vector<std::string> Expected;  // on an 8 x 5 sheet
};

// clang-format off
const FillCase kFillCases[] = {
    {"inside", {1, 1, 4, 3}, {"........", ".ooo....", ".ooo....", "........", "........"}},
    {"one pixel", {6, 4, 7, 5}, {"........", "........", "........", "........", "......o."}},
    {"negative corner", {-3, -2, 2, 2}, {"oo......", "oo......", "........", "........", "........"}},
    {"past right and bottom", {6, 3, 100, 50}, {"........", "........", "........", "......oo", "......oo"}},
    {"whole sheet", {0, 0, 8, 5}, {"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo"}},
    {"int limits", {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
     {"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo"}},
    {"empty width", {3, 1, 3, 4}, {"........", "........", "........", "........", "........"}},
    {"reversed", {5, 1, 2, 4}, {"........", "........", "........", "........", "........"}},
    {"wholly left", {-9, 0, 0, 5}, {"........", "........", "........", "........", "........"}},
    {"wholly below", {0, 5, 8, 9}, {"........", "........", "........", "........", "........"}},
};
// clang-format on

TEST(CanvasFillRect, CoversLeftToRightMinusOneAndTopToBottomMinusOne) {
  for (const FillCase& c : kFillCases) {
    Sheet s(8, 5);
    s.C.FillRect(c.R);
    EXPECT_EQ(s.Text(), Picture(c.Expected)) << c.Name;
  }
}

// Large fills take a different path from small ones, and the largest are split into bands of
// rows on every core; all must stop at the same edges.
struct SheetCase {
  int Width, Height;
  Rect R;
};
const SheetCase kLargeCases[] = {
    {300, 200, {13, 7, 290, 181}},     {300, 200, {-40, -40, 150, 90}},
    {300, 200, {1, 0, 300, 200}},      {300, 200, {200, 150, 500, 500}},
    {1100, 1000, {-3, 5, 1093, 1001}}, {1100, 1000, {7, -9, 1100, 997}}};

std::string Where(const Rect& r, int x, int y) {
  return "rect " + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
         std::to_string(r.Right) + "," + std::to_string(r.Bottom) + " at " + std::to_string(x) +
         "," + std::to_string(y);
}

TEST(CanvasFillRect, LargeRectanglesStopAtTheSameEdges) {
  for (const SheetCase& c : kLargeCases) {
    Sheet s(c.Width, c.Height);
    s.C.FillRect(c.R);
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < c.Width; ++x)
        ASSERT_EQ(s.Pixels.GetPixel(x, y), c.R.Contains(x, y) ? kBrush : kBack) << Where(c.R, x, y);
  }
}

TEST(CanvasFillRect, ClearBrushLeavesEverything) {
  Sheet s(8, 5, kOld);
  s.C.Brush.Style = BrushStyle::Clear;
  s.C.FillRect(0, 0, 8, 5);
  EXPECT_EQ(s.Text(), Picture({"gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg"}));
}

// The hatch is anchored at the canvas origin, whatever the rectangle, and only its lines are
// painted: the other pixels keep what was there.
TEST(CanvasFillRect, DiagonalCrossHatchFollowsTheCanvasOrigin) {
  const SheetCase cases[] = {{24, 20, {0, 0, 24, 20}},
                             {24, 20, {3, 2, 13, 11}},
                             {24, 20, {-5, -7, 9, 30}},
                             {24, 20, {17, 1, 40, 6}},
                             {1100, 1000, {-3, 5, 1093, 1001}}};
  for (const SheetCase& c : cases) {
    Sheet s(c.Width, c.Height, kOld);
    s.C.Brush.Style = BrushStyle::DiagCross;
    s.C.FillRect(c.R);
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < c.Width; ++x)
        ASSERT_EQ(s.Pixels.GetPixel(x, y), c.R.Contains(x, y) && OnHatch(x, y) ? kBrush : kOld)
            << Where(c.R, x, y);
  }
}

TEST(CanvasFillRect, HatchCellLooksLikeACross) {
  Sheet s(9, 9);
  s.C.Brush.Style = BrushStyle::DiagCross;
  s.C.FillRect(0, 0, 9, 9);
  EXPECT_EQ(s.Text(), Picture({"o.......o", ".o.....o.", "..o...o..", "...o.o...", "....o....",
                               "...o.o...", "..o...o..", ".o.....o.", "o.......o"}));
}

}  // namespace
}  // namespace pb::test
