// Ellipses: inscribed in their box, symmetric, outlined with the pen and filled with the brush.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/toolkit/CanvasTestUtil.h"

namespace pb::test {
namespace {

struct SmallEllipse {
  const char* Name;
  int W, H;
  std::vector<std::string> Expected;  // drawn in (0, 0, W, H)
};

// clang-format off
const SmallEllipse kSmall[] = {
    {"1x1", 1, 1, {"#"}},
    {"2x2", 2, 2, {"##", "##"}},
    {"5x5", 5, 5, {".###.", "#ooo#", "#ooo#", "#ooo#", ".###."}},
    {"8x8", 8, 8,
     {"..####..", ".#oooo#.", "#oooooo#", "#oooooo#", "#oooooo#", "#oooooo#", ".#oooo#.", "..####.."}},
    {"9x5", 9, 5, {"..#####..", ".#ooooo#.", "#ooooooo#", ".#ooooo#.", "..#####.."}},
    {"6x1", 6, 1, {"######"}},
    {"1x4", 1, 4, {"#", "#", "#", "#"}},
    {"12x2", 12, 2, {"############", "############"}},
};
// clang-format on

TEST(CanvasEllipse, SmallShapesPixelForPixel) {
  for (const SmallEllipse& c : kSmall) {
    Sheet s(c.W, c.H);
    s.C.Ellipse(0, 0, c.W, c.H);
    EXPECT_EQ(s.Text(), Picture(c.Expected)) << c.Name;
  }
}

// Box sizes with every parity and shape, drawn at an offset on a larger sheet.
const Rect kBoxes[] = {{3, 4, 4, 5},     {3, 4, 6, 7},     {2, 3, 9, 10},   {5, 2, 16, 7},
                       {4, 4, 5, 12},    {1, 9, 41, 11},   {6, 1, 13, 60},  {7, 5, 108, 62},
                       {2, 2, 202, 202}, {3, 3, 200, 199}, {0, 0, 211, 64}, {10, 10, 11, 70}};

constexpr int kSheetSide = 215;

struct Extent {
  int First = INT_MAX, Last = INT_MIN;
};

std::string NameOf(const Rect& box) {
  return std::to_string(box.Width()) + "x" + std::to_string(box.Height());
}

Bitmap EllipseOnSheet(const Rect& box) {
  Sheet s(kSheetSide, kSheetSide);
  s.C.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
  return s.Pixels;
}

TEST(CanvasEllipse, InscribedAndSymmetricAboutBothAxes) {
  for (const Rect& box : kBoxes) {
    const std::string name = NameOf(box);
    const Bitmap p = EllipseOnSheet(box);
    Extent cols, rows;
    for (int y = 0; y < kSheetSide; ++y)
      for (int x = 0; x < kSheetSide; ++x) {
        const TColor c = p.GetPixel(x, y);
        if (c == kBack) continue;
        cols = {std::min(cols.First, x), std::max(cols.Last, x)};
        rows = {std::min(rows.First, y), std::max(rows.Last, y)};
        const int mx = box.Left + box.Right - 1 - x, my = box.Top + box.Bottom - 1 - y;
        ASSERT_EQ(p.GetPixel(mx, y), c) << name << " left-right mirror of " << x << "," << y;
        ASSERT_EQ(p.GetPixel(x, my), c) << name << " top-bottom mirror of " << x << "," << y;
      }
    EXPECT_EQ(cols.First, box.Left) << name;
    EXPECT_EQ(cols.Last, box.Right - 1) << name;
    EXPECT_EQ(rows.First, box.Top) << name;
    EXPECT_EQ(rows.Last, box.Bottom - 1) << name;
    // The sides are touched at their middles (both middle pixels when the side is even).
    const int midX = (box.Left + box.Right - 1) / 2, midY = (box.Top + box.Bottom - 1) / 2;
    EXPECT_EQ(p.GetPixel(midX, box.Top), kPen) << name;
    EXPECT_EQ(p.GetPixel(midX, box.Bottom - 1), kPen) << name;
    EXPECT_EQ(p.GetPixel(box.Left, midY), kPen) << name;
    EXPECT_EQ(p.GetPixel(box.Right - 1, midY), kPen) << name;
  }
}

// Each row is one run, runs shrink away from the middle, and the outline is closed: every
// brush pixel has its four neighbours inside the ellipse.
TEST(CanvasEllipse, ConvexWithAClosedOutline) {
  for (const Rect& box : kBoxes) {
    const std::string name = NameOf(box);
    const Bitmap p = EllipseOnSheet(box);
    int previousWidth = 0;
    for (int y = box.Top; y <= (box.Top + box.Bottom - 1) / 2; ++y) {
      int first = -1, last = -1;
      for (int x = 0; x < kSheetSide; ++x)
        if (p.GetPixel(x, y) != kBack) {
          if (first < 0) first = x;
          last = x;
        }
      for (int x = first; x <= last; ++x)
        ASSERT_NE(p.GetPixel(x, y), kBack) << name << " row " << y;
      ASSERT_GE(last - first + 1, previousWidth) << name << " row " << y;
      previousWidth = last - first + 1;
    }
    for (int y = 1; y < kSheetSide - 1; ++y)
      for (int x = 1; x < kSheetSide - 1; ++x)
        if (p.GetPixel(x, y) == kBrush) {
          ASSERT_TRUE(p.GetPixel(x - 1, y) != kBack && p.GetPixel(x + 1, y) != kBack &&
                      p.GetPixel(x, y - 1) != kBack && p.GetPixel(x, y + 1) != kBack)
              << name << " " << x << "," << y;
        }
  }
}

// A full-screen circle as the colored-circle test draws it: pixels clearly inside the circle
// through the box's extreme pixel centres are set, pixels clearly outside are not.
TEST(CanvasEllipse, FullScreenCircleFollowsTheTrueCircle) {
  Sheet s(1920, 1080);
  s.C.Pen.Width = 0;
  s.C.Ellipse(420, 0, 1500, 1080);
  const double cx = 959.5, cy = 539.5, r = 539.5;
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) {
      const double d = std::hypot(x - cx, y - cy);
      if (d < r - 0.75) {
        ASSERT_NE(s.Pixels.GetPixel(x, y), kBack) << x << "," << y;
      }
      if (d > r + 0.75) {
        ASSERT_EQ(s.Pixels.GetPixel(x, y), kBack) << x << "," << y;
      }
    }
  for (int x : {959, 960}) EXPECT_EQ(s.Pixels.GetPixel(x, 0), kPen);
  for (int y : {539, 540}) EXPECT_EQ(s.Pixels.GetPixel(420, y), kPen);
  EXPECT_EQ(s.Pixels.GetPixel(959, 539), kBrush);
}

TEST(CanvasEllipse, ClearPenAndClearBrush) {
  Sheet clearPen(8, 8, kOld), clearBrush(8, 8, kOld);
  clearPen.C.Pen.Style = PenStyle::Clear;
  clearPen.C.Ellipse(0, 0, 8, 8);
  clearBrush.C.Brush.Style = BrushStyle::Clear;
  clearBrush.C.Ellipse(0, 0, 8, 8);
  EXPECT_EQ(clearPen.Text(), Picture({"gggggggg", "ggoooogg", "goooooog", "goooooog", "goooooog",
                                      "goooooog", "ggoooogg", "gggggggg"}));
  EXPECT_EQ(clearBrush.Text(), Picture({"gg####gg", "g#gggg#g", "#gggggg#", "#gggggg#", "#gggggg#",
                                        "#gggggg#", "g#gggg#g", "gg####gg"}));
}

TEST(CanvasEllipse, HatchBrushInsideOnlyOnItsLines) {
  Sheet s(40, 40, kOld);
  s.C.Brush.Style = BrushStyle::DiagCross;
  s.C.Ellipse(0, 0, 40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const TColor c = s.Pixels.GetPixel(x, y);
      if (c == kBrush) {
        ASSERT_TRUE(OnHatch(x, y)) << x << "," << y;
      }
      if (OnHatch(x, y) && std::hypot(x - 19.5, y - 19.5) < 18) {
        ASSERT_EQ(c, kBrush) << x << "," << y;
      }
    }
}

// A two-pixel pen on the outline covers one more pixel outward on the left and top, following
// the x-1 / x rule, and the ring is two pixels thick at the sides' middles.
TEST(CanvasEllipse, TwoPixelPen) {
  Sheet s(30, 20);
  s.C.Pen.Width = 2;
  s.C.Ellipse(5, 3, 25, 17);  // middles at columns 14, 15 and rows 9, 10
  for (int y : {9, 10}) {
    EXPECT_EQ(TextOf(Crop(s.Pixels, 3, y, 4, 1)), ".##o") << "row " << y;
    EXPECT_EQ(TextOf(Crop(s.Pixels, 22, y, 4, 1)), "o##.") << "row " << y;
  }
  for (int x : {14, 15}) {
    EXPECT_EQ(TextOf(Crop(s.Pixels, x, 1, 1, 4)), Picture({".", "#", "#", "o"})) << "column " << x;
    EXPECT_EQ(TextOf(Crop(s.Pixels, x, 14, 1, 4)), Picture({"o", "#", "#", "."})) << "column " << x;
  }
}

// An ellipse cut by the sheet's edges sets the same pixels as on a sheet large enough to hold it.
TEST(CanvasEllipse, ClippingKeepsThePixelsInside) {
  const Rect cases[] = {
      {-6, -4, 8, 9}, {5, -10, 30, 6}, {-20, 2, 11, 7}, {7, 5, 19, 21}, {-3, -3, 15, 13}};
  constexpr int kMargin = 25;
  for (const Rect& r : cases) {
    for (int width : {1, 2}) {
      Sheet small(12, 10), big(12 + 2 * kMargin, 10 + 2 * kMargin);
      small.C.Pen.Width = big.C.Pen.Width = width;
      small.C.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
      big.C.Ellipse(r.Left + kMargin, r.Top + kMargin, r.Right + kMargin, r.Bottom + kMargin);
      EXPECT_EQ(small.Text(), TextOf(Crop(big.Pixels, kMargin, kMargin, 12, 10)))
          << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << " pen " << width;
    }
  }
}

TEST(CanvasEllipse, ReversedAndEmptyBoxes) {
  Sheet reversed(9, 5), straight(9, 5), empty(9, 5);
  reversed.C.Ellipse(9, 5, 0, 0);
  straight.C.Ellipse(0, 0, 9, 5);
  empty.C.Ellipse(3, 1, 3, 4);
  EXPECT_EQ(reversed.Text(), straight.Text());
  EXPECT_EQ(empty.Text(), Sheet(9, 5).Text());
}

// Boxes spanning the whole int range: the sheet near the centre is all inside.
TEST(CanvasEllipse, HugeBoxesDoNotOverflow) {
  for (int width : {1, 2, INT_MAX}) {
    Sheet s(6, 4);
    s.C.Pen.Width = width;
    s.C.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(s.Text(), Picture({"oooooo", "oooooo", "oooooo", "oooooo"})) << "pen " << width;
  }
  Sheet edge(6, 4);
  edge.C.Ellipse(0, INT_MIN, INT_MAX, INT_MAX);  // its middle row is -1, just above the sheet
  EXPECT_EQ(edge.Pixels.GetPixel(0, 0), kPen);
  EXPECT_EQ(edge.Pixels.GetPixel(1, 0), kBrush);
}

}  // namespace
}  // namespace pb::test
