// Picture copies: unscaled, stretched (nearest and smooth) and parallelogram blits, with clipping.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "tests/toolkit/CanvasTestUtil.h"

namespace pb::test {
namespace {

// Every pixel of a source differs from every other and from the sheet's 'g'.
TColor SourceColour(int x, int y) { return Rgb(1 + x, 1 + y, 77); }

Bitmap Source(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, SourceColour(x, y));
  return b;
}

// Checks every pixel of the sheet against expected(x, y).
template <typename F>
::testing::AssertionResult EveryPixel(const Bitmap& sheet, F expected) {
  for (int y = 0; y < sheet.Height(); ++y)
    for (int x = 0; x < sheet.Width(); ++x)
      if (sheet.GetPixel(x, y) != expected(x, y))
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " is " << std::hex << sheet.GetPixel(x, y)
               << ", expected " << expected(x, y);
  return ::testing::AssertionSuccess();
}

TEST(CanvasDraw, CopiesUnscaledAndClipsAtEveryEdge) {
  const Point offsets[] = {{2, 1}, {-1, -1}, {5, 4},       {-3, 0},
                           {0, 6}, {7, 2},   {INT_MAX, 0}, {INT_MIN, INT_MIN}};
  const Bitmap src = Source(3, 2);
  for (const Point& o : offsets) {
    Sheet s(7, 6, kOld);
    s.C.Draw(o.X, o.Y, src);
    EXPECT_TRUE(EveryPixel(
        s.Pixels,
        [&](int x, int y) {
          const std::int64_t sx = std::int64_t(x) - o.X, sy = std::int64_t(y) - o.Y;
          return sx >= 0 && sy >= 0 && sx < 3 && sy < 2 ? SourceColour(int(sx), int(sy)) : kOld;
        }))
        << "offset " << o.X << "," << o.Y;
  }
}

TEST(CanvasDraw, OntoItsOwnBitmapShiftsThePicture) {
  Bitmap pixels = Source(6, 4);
  Canvas c(pixels);
  c.Draw(2, 1, pixels);
  EXPECT_TRUE(EveryPixel(pixels, [](int x, int y) {
    return x >= 2 && y >= 1 ? SourceColour(x - 2, y - 1) : SourceColour(x, y);
  }));
}

struct CopyCase {
  Rect Dest, SrcRect;
};

// Same-size copies of part of the source; parts of the source rectangle outside the source
// bitmap leave the sheet untouched.
TEST(CanvasCopyRect, UnscaledPartsOfTheSource) {
  const CopyCase cases[] = {{{1, 1, 3, 3}, {2, 1, 4, 3}},
                            {{-1, 2, 4, 5}, {0, 0, 5, 3}},
                            {{2, 0, 7, 2}, {-2, -1, 3, 1}},
                            {{5, 4, 9, 9}, {3, 2, 7, 7}},
                            {{0, 0, 2, 2}, {6, 6, 8, 8}}};
  const Bitmap src = Source(5, 4);
  for (const CopyCase& c : cases) {
    Sheet s(7, 6, kOld);
    s.C.CopyRect(c.Dest, src, c.SrcRect);
    EXPECT_TRUE(EveryPixel(s.Pixels,
                           [&](int x, int y) {
                             const int sx = x - c.Dest.Left + c.SrcRect.Left,
                                       sy = y - c.Dest.Top + c.SrcRect.Top;
                             const bool inside =
                                 c.Dest.Contains(x, y) && src.Bounds().Contains(sx, sy);
                             return inside ? SourceColour(sx, sy) : kOld;
                           }))
        << "dest " << c.Dest.Left << "," << c.Dest.Top << " src " << c.SrcRect.Left << ","
        << c.SrcRect.Top;
  }
}

struct StretchCase {
  int SrcW, SrcH;
  Rect Dest;
  std::vector<int> Columns, Rows;  // source column of each destination column, and rows
};

// Each destination pixel takes the source pixel under its centre; a centre on a boundary takes
// the lower pixel.
// clang-format off
const StretchCase kStretchCases[] = {
    {2, 2, {1, 1, 5, 7}, {0, 0, 1, 1}, {0, 0, 0, 1, 1, 1}},
    {3, 1, {0, 2, 7, 3}, {0, 0, 1, 1, 1, 2, 2}, {0}},
    {4, 3, {3, 1, 5, 2}, {0, 2}, {1}},
    {5, 6, {2, 2, 5, 5}, {0, 2, 4}, {0, 2, 4}},
    {3, 2, {0, 0, 8, 5}, {0, 0, 0, 1, 1, 2, 2, 2}, {0, 0, 0, 1, 1}},
};
// clang-format on

TEST(CanvasStretchDraw, NearestTakesThePixelUnderEachCentre) {
  for (const StretchCase& c : kStretchCases) {
    const Bitmap src = Source(c.SrcW, c.SrcH);
    Sheet s(9, 8, kOld);
    s.C.StretchDraw(c.Dest, src);
    EXPECT_TRUE(EveryPixel(s.Pixels,
                           [&](int x, int y) {
                             return c.Dest.Contains(x, y) ? SourceColour(c.Columns[x - c.Dest.Left],
                                                                         c.Rows[y - c.Dest.Top])
                                                          : kOld;
                           }))
        << c.SrcW << "x" << c.SrcH << " to " << c.Dest.Width() << "x" << c.Dest.Height();
  }
}

TEST(CanvasStretchDraw, WholeNumberEnlargementsRepeatEveryPixelEqually) {
  for (int k = 1; k <= 5; ++k) {
    const Bitmap src = Source(7, 3);
    Sheet s(7 * k + 4, 3 * k + 4, kOld);
    s.C.StretchDraw({2, 2, 2 + 7 * k, 2 + 3 * k}, src);
    EXPECT_TRUE(EveryPixel(s.Pixels,
                           [&](int x, int y) {
                             const bool inside = x >= 2 && y >= 2 && x < 2 + 7 * k && y < 2 + 3 * k;
                             return inside ? SourceColour((x - 2) / k, (y - 2) / k) : kOld;
                           }))
        << "factor " << k;
  }
}

// A stretch cut by the sheet's edges sets the same pixels as on a sheet large enough to hold it.
TEST(CanvasStretchDraw, ClippingKeepsThePixelsInside) {
  const Rect cases[] = {{-5, -3, 6, 9}, {4, -7, 15, 4}, {-20, 1, 9, 5}, {3, 3, 40, 30}};
  const Bitmap src = Source(4, 3);
  constexpr int kMargin = 40;
  for (ScaleFilter filter : {ScaleFilter::Nearest, ScaleFilter::Good})
    for (const Rect& r : cases) {
      Sheet small(10, 8, kOld), big(10 + 2 * kMargin, 8 + 2 * kMargin, kOld);
      small.C.StretchDraw(r, src, filter);
      big.C.StretchDraw({r.Left + kMargin, r.Top + kMargin, r.Right + kMargin, r.Bottom + kMargin},
                        src, filter);
      EXPECT_EQ(small.Pixels, Crop(big.Pixels, kMargin, kMargin, 10, 8))
          << r.Left << "," << r.Top << (filter == ScaleFilter::Good ? " good" : " nearest");
    }
}

TEST(CanvasStretchDraw, SourceRectangleOutsideTheSourceLeavesThoseCellsAlone) {
  const Bitmap src = Source(2, 2);
  Sheet s(8, 4, kOld);
  s.C.CopyRect({0, 0, 8, 4}, src, {-1, 0, 3, 2});  // source columns -1 and 2 do not exist
  EXPECT_TRUE(EveryPixel(s.Pixels, [&](int x, int y) {
    const int sx = -1 + x / 2, sy = y / 2;
    return sx >= 0 && sx < 2 ? SourceColour(sx, sy) : kOld;
  }));
}

// The sheet lies in the middle of the enlarged centre pixel.
TEST(CanvasStretchDraw, DestinationSpanningTheIntRange) {
  const Bitmap src = Source(3, 3);
  for (ScaleFilter filter : {ScaleFilter::Nearest, ScaleFilter::Good}) {
    Sheet s(5, 3, kOld);
    s.C.StretchDraw({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, src, filter);
    EXPECT_TRUE(EveryPixel(s.Pixels, [](int, int) { return SourceColour(1, 1); }));
  }
}

// The smooth filter repeats the source rectangle's own edge pixels outward, so a uniform
// rectangle stays exactly uniform at every scale, with nothing bleeding in from outside it.
TEST(CanvasStretchDraw, GoodFilterKeepsUniformAreasExact) {
  Bitmap src(20, 20, clBlack);
  Canvas(src).FillRect(5, 5, 15, 15);  // white block in a black frame
  const Rect dests[] = {{2, 3, 39, 26}, {1, 1, 4, 5}, {0, 0, 40, 3}, {-7, -5, 13, 30}};
  for (const Rect& d : dests) {
    Sheet s(40, 30, kOld);
    s.C.CopyRect(d, src, {5, 5, 15, 15}, ScaleFilter::Good);
    EXPECT_TRUE(
        EveryPixel(s.Pixels, [&](int x, int y) { return d.Contains(x, y) ? clWhite : kOld; }))
        << d.Width() << "x" << d.Height();
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_EQ(s.Pixels.Row(y)[x] >> 24, 0u) << x << "," << y;
  }
}

TEST(CanvasStretchDraw, GoodFilterAveragesWhereNearestPicks) {
  Bitmap checker(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) checker.SetPixel(x, y, (x + y) % 2 ? clWhite : clBlack);
  Sheet good(16, 16), nearest(16, 16);
  good.C.StretchDraw({0, 0, 16, 16}, checker, ScaleFilter::Good);
  nearest.C.StretchDraw({0, 0, 16, 16}, checker, ScaleFilter::Nearest);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const TColor g = good.Pixels.GetPixel(x, y), n = nearest.Pixels.GetPixel(x, y);
      ASSERT_TRUE(RedOf(g) >= 0x7C && RedOf(g) <= 0x83 && g == RedOf(g) * 0x010101u)
          << std::hex << g;
      ASSERT_TRUE(n == clWhite || n == clBlack) << std::hex << n;
    }
}

TEST(CanvasPlgBlt, AxisAlignedCopiesLikeDrawAndStretchDraw) {
  const Bitmap src = Source(4, 3);
  Sheet plain(12, 10, kOld), drawn(12, 10, kOld), doubled(12, 10, kOld), stretched(12, 10, kOld);
  const Point same[3] = {{3, 2}, {7, 2}, {3, 5}}, twice[3] = {{1, 1}, {9, 1}, {1, 7}};
  plain.C.PlgBlt(same, src, src.Bounds());
  drawn.C.Draw(3, 2, src);
  doubled.C.PlgBlt(twice, src, src.Bounds());
  stretched.C.StretchDraw({1, 1, 9, 7}, src);
  EXPECT_EQ(plain.Pixels, drawn.Pixels);
  EXPECT_EQ(doubled.Pixels, stretched.Pixels);
}

struct TurnCase {
  const char* Name;
  Point Corners[3];
  // Source pixel (sx, sy) shown at sheet pixel (x, y), or false where the sheet keeps 'g'.
  bool (*Map)(int x, int y, int& sx, int& sy);
};

// A 3 x 2 source turned a quarter clockwise with its top-left corner at (5, 1): its x axis runs
// down the sheet and its y axis runs left, so it covers columns 3..4 and rows 1..3.
bool QuarterTurn(int x, int y, int& sx, int& sy) {
  sx = y - 1, sy = 4 - x;
  return x >= 3 && x < 5 && y >= 1 && y < 4;
}
// Half a turn: the top-left corner lands at (6, 4), the picture covers columns 3..5, rows 2..3.
bool HalfTurn(int x, int y, int& sx, int& sy) {
  sx = 5 - x, sy = 3 - y;
  return x >= 3 && x < 6 && y >= 2 && y < 4;
}
// Mirrored left to right: top-left at (4, 0), top-right at (1, 0).
bool Mirror(int x, int y, int& sx, int& sy) {
  sx = 3 - x, sy = y;
  return x >= 1 && x < 4 && y >= 0 && y < 2;
}

// clang-format off
const TurnCase kTurns[] = {
    {"quarter turn", {{5, 1}, {5, 4}, {3, 1}}, QuarterTurn},
    {"half turn", {{6, 4}, {3, 4}, {6, 2}}, HalfTurn},
    {"mirror", {{4, 0}, {1, 0}, {4, 2}}, Mirror},
};
// clang-format on

TEST(CanvasPlgBlt, TurnsAndMirrorsPixelForPixel) {
  const Bitmap src = Source(3, 2);
  for (const TurnCase& c : kTurns) {
    Sheet s(8, 6, kOld);
    s.C.PlgBlt(c.Corners, src, src.Bounds());
    EXPECT_TRUE(EveryPixel(s.Pixels, [&](int x, int y) {
      int sx = 0, sy = 0;
      return c.Map(x, y, sx, sy) ? SourceColour(sx, sy) : kOld;
    })) << c.Name;
  }
}

// A uniform picture turned by 30 degrees: pixels whose centre lies clearly inside the
// parallelogram take its colour, pixels clearly outside keep theirs.
TEST(CanvasPlgBlt, RotatedParallelogramCoversItsInside) {
  const Bitmap src(40, 20, kBrush);
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  const double p0x = 30, p0y = 5;
  const Point pts[3] = {{30, 5},
                        {int(std::lround(p0x + 40 * c)), int(std::lround(p0y + 40 * s))},
                        {int(std::lround(p0x - 20 * s)), int(std::lround(p0y + 20 * c))}};
  Sheet sheet(80, 50, kOld);
  sheet.C.PlgBlt(pts, src, src.Bounds());
  const double ux = pts[1].X - pts[0].X, uy = pts[1].Y - pts[0].Y, vx = pts[2].X - pts[0].X,
               vy = pts[2].Y - pts[0].Y;
  const double det = ux * vy - uy * vx, lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 80; ++x) {
      const double px = x + 0.5 - pts[0].X, py = y + 0.5 - pts[0].Y;
      // Distances (in pixels) inside the two pairs of sides; negative means outside.
      const double a = (px * vy - py * vx) / det, b = (ux * py - uy * px) / det;
      const double inside = std::min({a * lu, (1 - a) * lu, b * lv, (1 - b) * lv});
      if (inside > 0.01) {
        ASSERT_EQ(sheet.Pixels.GetPixel(x, y), kBrush) << x << "," << y;
      }
      if (inside < -0.01) {
        ASSERT_EQ(sheet.Pixels.GetPixel(x, y), kOld) << x << "," << y;
      }
    }
}

TEST(CanvasPlgBlt, SourceRectangleAndDegenerateCorners) {
  const Bitmap src = Source(3, 2);
  Sheet part(8, 4, kOld), flat(8, 4, kOld);
  const Point corners[3] = {{1, 1}, {6, 1}, {1, 3}}, collinear[3] = {{1, 1}, {6, 1}, {7, 1}};
  part.C.PlgBlt(corners, src, {-2, 0, 3, 2});  // source columns -2 and -1 do not exist
  flat.C.PlgBlt(collinear, src, src.Bounds());
  EXPECT_TRUE(EveryPixel(part.Pixels, [](int x, int y) {
    return x >= 3 && x < 6 && y >= 1 && y < 3 ? SourceColour(x - 3, y - 1) : kOld;
  }));
  EXPECT_EQ(flat.Text(), Sheet(8, 4, kOld).Text());
}

// Corners far beyond pixman's fixed-point range, and a picture squeezed so hard that its
// transform is too: both still land where the mapping puts them.
TEST(CanvasPlgBlt, ExtremeTransforms) {
  const Bitmap nine = Source(3, 3);
  Sheet far(6, 4, kOld);
  constexpr int kFar = 3 << 29;  // the sheet sits in the middle of the centre pixel
  const Point huge[3] = {{-kFar, -kFar}, {kFar, -kFar}, {-kFar, kFar}};
  far.C.PlgBlt(huge, nine, nine.Bounds());
  EXPECT_TRUE(EveryPixel(far.Pixels, [](int, int) { return SourceColour(1, 1); }));

  const Bitmap wide = Source(40000, 3);
  Sheet thin(5, 6, kOld);
  const Point squeezed[3] = {{2, 2}, {3, 2}, {2, 5}};
  thin.C.PlgBlt(squeezed, wide, wide.Bounds());
  EXPECT_TRUE(EveryPixel(thin.Pixels, [](int x, int y) {
    return x == 2 && y >= 2 && y < 5 ? SourceColour(20000, y - 2) : kOld;
  }));
}

TEST(CanvasPlgBlt, OntoItsOwnBitmap) {
  Bitmap pixels = Source(6, 4);
  const Bitmap before = pixels;
  Canvas c(pixels);
  const Point corners[3] = {{6, 0}, {0, 0}, {6, 4}};  // mirror the whole picture in place
  c.PlgBlt(corners, pixels, pixels.Bounds());
  EXPECT_TRUE(EveryPixel(pixels, [&](int x, int y) { return before.GetPixel(5 - x, y); }));
}

}  // namespace
}  // namespace pb::test
