// Filled rectangles: right column and bottom row excluded, clipping, clear and hatch brushes.
#include <gtest/gtest.h>

#include <climits>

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

// Large fills take a different path from small ones; both must stop at the same edges.
TEST(CanvasFillRect, LargeRectanglesStopAtTheSameEdges) {
  const Rect cases[] = {
      {13, 7, 290, 181}, {-40, -40, 150, 90}, {1, 0, 300, 200}, {200, 150, 500, 500}};
  for (const Rect& r : cases) {
    Sheet s(300, 200);
    s.C.FillRect(r);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x)
        ASSERT_EQ(s.Pixels.GetPixel(x, y), r.Contains(x, y) ? kBrush : kBack)
            << "rect " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << " at " << x
            << "," << y;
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
  const Rect cases[] = {{0, 0, 24, 20}, {3, 2, 13, 11}, {-5, -7, 9, 30}, {17, 1, 40, 6}};
  for (const Rect& r : cases) {
    Sheet s(24, 20, kOld);
    s.C.Brush.Style = BrushStyle::DiagCross;
    s.C.FillRect(r);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 24; ++x)
        ASSERT_EQ(s.Pixels.GetPixel(x, y), r.Contains(x, y) && OnHatch(x, y) ? kBrush : kOld)
            << "rect " << r.Left << "," << r.Top << " at " << x << "," << y;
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
