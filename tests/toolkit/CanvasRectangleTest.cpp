// Rectangle outlines: pen on left, right-1, top, bottom-1, brush inside, pen widths, clipping.
#include <gtest/gtest.h>

#include <climits>

#include "tests/toolkit/CanvasTestUtil.h"

namespace pb::test {
namespace {

// Draws rectangles on sheets prefilled with an old colour, so pen, brush and untouched pixels can
// be told apart. A table sets pen width, pen style and brush style for each case and compares the
// sheet with a written-out picture. A separate test computes the expected colour of each pixel for
// a hatched inside. The cases also fix what happens to swapped corners, empty rectangles, and
// edges that lie partly or wholly off the sheet.
struct RectCase {
  const char* Name;
  // Passed on as four separate numbers. Swapped corners give the same outline as ordered ones,
  // unlike FillRect, which paints nothing for them; a rectangle of zero width still paints
  // nothing.
  Rect R;
  // The pen is centred on the border pixels, so wide pens reach outside the rectangle. With {2, 2,
  // 8, 7} and width 3, the edge columns 2 and 7 cover 1 to 3 and 6 to 8, leaving just columns 4
  // and 5 of row 4 untouched.
  int PenWidth;
  // A clear pen still reserves its border: {1, 1, 7, 6} fills only columns 2 to 5 and rows 2 to 4,
  // and the ring around them keeps the old colour.
  PenStyle Pen;
  BrushStyle Brush;
  std::vector<std::string> Expected;  // on a 10 x 8 sheet that was all 'g'
};

// clang-format off
const RectCase kRectCases[] = {
    {"solid brush", {1, 1, 7, 6}, 1, PenStyle::Solid, BrushStyle::Solid,
     {"gggggggggg", "g######ggg", "g#oooo#ggg", "g#oooo#ggg", "g#oooo#ggg", "g######ggg", "gggggggggg", "gggggggggg"}},
    {"clear brush", {1, 1, 7, 6}, 1, PenStyle::Solid, BrushStyle::Clear,
     {"gggggggggg", "g######ggg", "g#gggg#ggg", "g#gggg#ggg", "g#gggg#ggg", "g######ggg", "gggggggggg", "gggggggggg"}},
    {"clear pen", {1, 1, 7, 6}, 1, PenStyle::Clear, BrushStyle::Solid,
     {"gggggggggg", "gggggggggg", "ggoooogggg", "ggoooogggg", "ggoooogggg", "gggggggggg", "gggggggggg", "gggggggggg"}},
    {"width 0", {1, 1, 7, 6}, 0, PenStyle::Solid, BrushStyle::Solid,
     {"gggggggggg", "g######ggg", "g#oooo#ggg", "g#oooo#ggg", "g#oooo#ggg", "g######ggg", "gggggggggg", "gggggggggg"}},
    // A two-pixel pen on column x covers x-1 and x: edges on 2, 7 (columns) and 2, 6 (rows).
    {"width 2", {2, 2, 8, 7}, 2, PenStyle::Solid, BrushStyle::Solid,
     {"gggggggggg", "g#######gg", "g#######gg", "g##ooo##gg", "g##ooo##gg", "g#######gg", "g#######gg", "gggggggggg"}},
    {"width 3", {2, 2, 8, 7}, 3, PenStyle::Solid, BrushStyle::Clear,
     {"gggggggggg", "g########g", "g########g", "g########g", "g###gg###g", "g########g", "g########g", "g########g"}},
    {"reversed corners", {7, 6, 1, 1}, 1, PenStyle::Solid, BrushStyle::Solid,
     {"gggggggggg", "g######ggg", "g#oooo#ggg", "g#oooo#ggg", "g#oooo#ggg", "g######ggg", "gggggggggg", "gggggggggg"}},
    {"one column", {3, 1, 4, 6}, 1, PenStyle::Solid, BrushStyle::Solid,
     {"gggggggggg", "ggg#gggggg", "ggg#gggggg", "ggg#gggggg", "ggg#gggggg", "ggg#gggggg", "gggggggggg", "gggggggggg"}},
    {"two by two", {3, 3, 5, 5}, 1, PenStyle::Solid, BrushStyle::Solid,
     {"gggggggggg", "gggggggggg", "gggggggggg", "ggg##ggggg", "ggg##ggggg", "gggggggggg", "gggggggggg", "gggggggggg"}},
    {"empty", {3, 3, 3, 6}, 1, PenStyle::Solid, BrushStyle::Solid,
     {"gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg"}},
    {"whole sheet", {0, 0, 10, 8}, 1, PenStyle::Solid, BrushStyle::Solid,
     {"##########", "#oooooooo#", "#oooooooo#", "#oooooooo#", "#oooooooo#", "#oooooooo#", "#oooooooo#", "##########"}},
    {"cut at top left", {-3, -2, 5, 4}, 1, PenStyle::Solid, BrushStyle::Solid,
     {"oooo#ggggg", "oooo#ggggg", "oooo#ggggg", "#####ggggg", "gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg"}},
    {"cut at bottom right", {6, 5, 30, 20}, 1, PenStyle::Solid, BrushStyle::Solid,
     {"gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg", "gggggg####", "gggggg#ooo", "gggggg#ooo"}},
    {"int limits", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 5, PenStyle::Solid, BrushStyle::Solid,
     {"oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo", "oooooooooo"}},
};
// clang-format on

TEST(CanvasRectangle, OutlinesTheBorderAndFillsTheInside) {
  for (const RectCase& c : kRectCases) {
    Sheet s(10, 8, kOld);
    s.C.Pen.Width = c.PenWidth;
    s.C.Pen.Style = c.Pen;
    s.C.Brush.Style = c.Brush;
    s.C.Rectangle(c.R.Left, c.R.Top, c.R.Right, c.R.Bottom);
    EXPECT_EQ(s.Text(), Picture(c.Expected)) << c.Name;
  }
}

TEST(CanvasRectangle, HatchBrushInsideKeepsTheOldPixelsBetweenLines) {
  Sheet s(12, 12, kOld);
  s.C.Brush.Style = BrushStyle::DiagCross;
  // The pen width is left at its default, which has to give a border one pixel wide here.
  s.C.Rectangle(0, 0, 12, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      // Right and bottom are excluded, so the far edges of a 12 x 12 rectangle lie on 11.
      const bool border = x == 0 || y == 0 || x == 11 || y == 11;
      // The border is tested first because the pen wins where hatch lines meet it, as at (8, 0).
      // Inside, (4, 4) is on the hatch since 4 + 4 = 8, while (3, 4) gives 7 both ways and stays
      // old.
      ASSERT_EQ(s.Pixels.GetPixel(x, y), border          ? kPen
                                         : OnHatch(x, y) ? kBrush
                                                         : kOld)
          << x << "," << y;
    }
}

}  // namespace
}  // namespace pb::test
