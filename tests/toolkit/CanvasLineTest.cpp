// Lines: the end point is excluded, both directions give the same pixels, pen widths, clipping.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "tests/toolkit/CanvasTestUtil.h"

namespace pb::test {
namespace {

// Draws lines with MoveTo and LineTo on small in-memory sheets, then checks which pixels were set
// and where the pen ended up. A table compares single lines with written-out pictures, while other
// tests check properties: a line and its reverse agree apart from their end points, and a clipped
// line matches the same line on a roomier sheet. LineTo starts at the canvas's PenPos and leaves
// PenPos at its end point, so MoveTo comes first, and a chained LineTo paints the corner that the
// previous one left out.
struct LineCase {
  const char* Name;
  Point From, To;
  // Widths 0 and 1 both give one pixel. A wider pen of width w starts w/2 (rounded down) before
  // the line, so on column 3 width 2 covers columns 2 and 3, and on row 3 width 4 covers rows 1 to
  // 4. Sloping lines widen along their shorter axis: the steep width 2 case has two pixels in each
  // row.
  int PenWidth;
  std::vector<std::string> Expected;  // on a 9 x 7 sheet
};

// clang-format off
const LineCase kLineCases[] = {
    {"right", {1, 2}, {6, 2}, 1, {".........", ".........", ".#####...", ".........", ".........", ".........", "........."}},
    {"left", {6, 2}, {1, 2}, 1, {".........", ".........", "..#####..", ".........", ".........", ".........", "........."}},
    {"down", {3, 1}, {3, 5}, 1, {".........", "...#.....", "...#.....", "...#.....", "...#.....", ".........", "........."}},
    {"up", {3, 5}, {3, 1}, 1, {".........", ".........", "...#.....", "...#.....", "...#.....", "...#.....", "........."}},
    {"diagonal", {1, 1}, {5, 5}, 1, {".........", ".#.......", "..#......", "...#.....", "....#....", ".........", "........."}},
    {"diagonal back", {5, 5}, {1, 1}, 1, {".........", ".........", "..#......", "...#.....", "....#....", ".....#...", "........."}},
    {"anti-diagonal", {6, 0}, {1, 5}, 1, {"......#..", ".....#...", "....#....", "...#.....", "..#......", ".........", "........."}},
    // y = 3x/8 rounded half up: 0 0 1 1 2 2 2 3, column 8 is the end point.
    {"shallow", {0, 0}, {8, 3}, 1, {"##.......", "..##.....", "....###..", ".......#.", ".........", ".........", "........."}},
    {"shallow back", {8, 3}, {0, 0}, 1, {".#.......", "..##.....", "....###..", ".......##", ".........", ".........", "........."}},
    // x = 1 + 2y/6 rounded half up: 1 1 2 2 2 3, row 6 is the end point.
    {"steep", {1, 0}, {3, 6}, 1, {".#.......", ".#.......", "..#......", "..#......", "..#......", "...#.....", "........."}},
    {"steep back", {3, 6}, {1, 0}, 1, {".........", ".#.......", "..#......", "..#......", "..#......", "...#.....", "...#....."}},
    {"single step", {4, 3}, {5, 3}, 1, {".........", ".........", ".........", "....#....", ".........", ".........", "........."}},
    {"zero length", {4, 3}, {4, 3}, 1, {".........", ".........", ".........", ".........", ".........", ".........", "........."}},
    {"width 0 is one pixel", {1, 2}, {6, 2}, 0, {".........", ".........", ".#####...", ".........", ".........", ".........", "........."}},
    {"width 2 vertical", {3, 1}, {3, 5}, 2, {".........", "..##.....", "..##.....", "..##.....", "..##.....", ".........", "........."}},
    {"width 2 horizontal", {1, 3}, {6, 3}, 2, {".........", ".........", ".#####...", ".#####...", ".........", ".........", "........."}},
    {"width 2 diagonal", {1, 2}, {5, 6}, 2, {".........", ".#.......", ".##......", "..##.....", "...##....", "....#....", "........."}},
    {"width 2 steep", {1, 0}, {3, 6}, 2, {"##.......", "##.......", ".##......", ".##......", ".##......", "..##.....", "........."}},
    {"width 3 vertical", {4, 1}, {4, 4}, 3, {".........", "...###...", "...###...", "...###...", ".........", ".........", "........."}},
    {"width 4 horizontal", {2, 3}, {5, 3}, 4, {".........", "..###....", "..###....", "..###....", "..###....", ".........", "........."}},
    {"width 2 at the top edge", {0, 0}, {9, 0}, 2, {"#########", ".........", ".........", ".........", ".........", ".........", "........."}},
    {"clipped both ends", {-5, 4}, {20, 4}, 1, {".........", ".........", ".........", ".........", "#########", ".........", "........."}},
    {"from far outside", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 1,
     {"#........", ".#.......", "..#......", "...#.....", "....#....", ".....#...", "......#.."}},
    // y = (x + 2^31) * 6 / (2^32 - 1) is just above 3 on the sheet.
    {"across the whole int range", {INT_MIN, 0}, {INT_MAX, 6}, 1,
     {".........", ".........", ".........", "#########", ".........", ".........", "........."}},
    {"huge pen", {4, -9}, {4, 20}, INT_MAX, {"#########", "#########", "#########", "#########", "#########", "#########", "#########"}},
};
// clang-format on

TEST(CanvasLine, SetsEverySegmentPixelButTheEndPoint) {
  for (const LineCase& c : kLineCases) {
    // A fresh sheet for each case keeps one line's pixels and pen settings out of the next
    // picture.
    Sheet s(9, 7);
    s.C.Pen.Width = c.PenWidth;
    s.C.MoveTo(c.From.X, c.From.Y);
    s.C.LineTo(c.To.X, c.To.Y);
    EXPECT_EQ(s.Text(), Picture(c.Expected)) << c.Name;
    // The pen must rest on the exact end point even though that pixel is unpainted or far off the
    // sheet, as with INT_MAX; a clipped position here would bend the next line of a chain.
    EXPECT_EQ(s.C.PenPos, c.To) << c.Name;
  }
}

TEST(CanvasLine, ClearPenDrawsNothingButMovesThePen) {
  Sheet s(9, 7);
  s.C.Pen.Style = PenStyle::Clear;
  s.C.MoveTo(0, 0);
  s.C.LineTo(8, 6);
  EXPECT_EQ(s.Text(), Sheet(9, 7).Text());
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(s.C.PenPos, (Point{8, 6}));
}

// Over every pair of points of a 7 x 7 grid: a line holds max(|dx|, |dy|) pixels, one per step
// of its longer axis, its start but not its end, and drawn backwards it differs only by those
// two pixels.
TEST(CanvasLine, BothDirectionsSetTheSamePixels) {
  for (int a = 0; a < 49; ++a)
    for (int b = 0; b < 49; ++b) {
      // Numbers 0 to 48 run through the grid row by row, so a = 10 gives (3, 1). Pairs with a == b
      // are included and stand for zero-length lines.
      const Point p{a % 7, a / 7}, q{b % 7, b / 7};
      Sheet forward(7, 7), backward(7, 7);
      forward.C.MoveTo(p.X, p.Y);
      forward.C.LineTo(q.X, q.Y);
      backward.C.MoveTo(q.X, q.Y);
      backward.C.LineTo(p.X, p.Y);
      int count = 0;
      // The comparison binds tighter than +=, so each pen-coloured pixel adds one.
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) count += forward.Pixels.GetPixel(x, y) == kPen;
      const std::string where = std::to_string(p.X) + "," + std::to_string(p.Y) + " -> " +
                                std::to_string(q.X) + "," + std::to_string(q.Y);
      // From (1, 2) to (5, 0) the longer axis has 4 steps, so 4 pixels; when both points coincide
      // the count must be 0.
      ASSERT_EQ(count, std::max(std::abs(q.X - p.X), std::abs(q.Y - p.Y))) << where;
      // A zero-length line paints nothing, so the check below that the start pixel is set would
      // not hold for it.
      if (p == q) continue;
      ASSERT_EQ(forward.Pixels.GetPixel(p.X, p.Y), kPen) << where;
      ASSERT_EQ(forward.Pixels.GetPixel(q.X, q.Y), kBack) << where;
      // Each line lacks just its own end point, so adding it should make the two sheets identical.
      // This holds only if a tie between two pixels is rounded the same way whichever end the line
      // starts from.
      forward.Pixels.SetPixel(q.X, q.Y, kPen);
      backward.Pixels.SetPixel(p.X, p.Y, kPen);
      ASSERT_EQ(forward.Text(), backward.Text()) << where;
    }
}

// A line that leaves the sheet sets the same pixels as on a sheet large enough to hold it.
TEST(CanvasLine, ClippingKeepsThePixelsInside) {
  struct Seg {
    Point From, To;
    int Width;
  };
  const Seg cases[] = {{{-7, -3}, {14, 9}, 1}, {{12, -5}, {-4, 11}, 1}, {{3, -9}, {5, 17}, 1},
                       {{-9, 8}, {15, 2}, 2},  {{-1, -1}, {10, 8}, 2},  {{11, 6}, {-2, 0}, 3}};
  // The margin must exceed the reach of the cases: their coordinates run from -9 to 15 across and
  // -9 to 17 down, which become 11 to 35 and 11 to 37 on a 50 x 48 sheet, leaving room for the
  // widest pen.
  constexpr int kMargin = 20;
  for (const Seg& seg : cases) {
    Sheet small(10, 8), big(10 + 2 * kMargin, 8 + 2 * kMargin);
    small.C.Pen.Width = big.C.Pen.Width = seg.Width;
    small.C.MoveTo(seg.From.X, seg.From.Y);
    small.C.LineTo(seg.To.X, seg.To.Y);
    // Both ends move by the same amount, so the slope and rounding stay those of the small sheet,
    // and the crop below undoes the shift.
    big.C.MoveTo(seg.From.X + kMargin, seg.From.Y + kMargin);
    big.C.LineTo(seg.To.X + kMargin, seg.To.Y + kMargin);
    EXPECT_EQ(small.Text(), TextOf(Crop(big.Pixels, kMargin, kMargin, 10, 8)))
        << seg.From.X << "," << seg.From.Y << " -> " << seg.To.X << "," << seg.To.Y;
  }
}

// The sides paint 6, 4, 6 and 4 pixels, which add up to the 20 in the picture. The last side stops
// short of (1, 1), already painted as the start of the first.
TEST(CanvasLine, PolylineJoinsWithoutGapsOrDoubles) {
  Sheet s(9, 7);
  s.C.MoveTo(1, 1);
  s.C.LineTo(7, 1);
  s.C.LineTo(7, 5);
  s.C.LineTo(1, 5);
  s.C.LineTo(1, 1);
  EXPECT_EQ(s.Text(), Picture({".........", ".#######.", ".#.....#.", ".#.....#.", ".#.....#.",
                               ".#######.", "........."}));
}

}  // namespace
}  // namespace pb::test
