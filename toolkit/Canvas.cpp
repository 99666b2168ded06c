// Canvas lines, filled rectangles and rectangle outlines.
#include "toolkit/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "toolkit/CanvasRaster.h"

namespace pb {

namespace {

using raster::Box;
using std::int64_t;

// Pixels from a toward b on one axis, b itself excluded: [lo, hi).
std::pair<int64_t, int64_t> SpanExcludingEnd(int64_t a, int64_t b) {
  return a < b ? std::pair{a, b} : std::pair{b + 1, a + 1};
}

int64_t FloorDiv(__int128 num, int64_t den) {
  __int128 q = num / den;
  return int64_t((num % den != 0 && (num < 0) != (den < 0)) ? q - 1 : q);
}

// A sloped line steps one pixel along its major axis at a time; on each step the minor
// coordinate is the exact line position rounded half up, so the same pixels are set whichever
// end the line is drawn from. The pen widens each pixel across the major axis.
void DrawSlopedLine(Bitmap& bitmap, Point from, Point to, const TPen& pen) {
  const bool xMajor = std::abs(int64_t(to.X) - from.X) >= std::abs(int64_t(to.Y) - from.Y);
  const int64_t m1 = xMajor ? from.X : from.Y, m2 = xMajor ? to.X : to.Y;
  const int64_t n1 = xMajor ? from.Y : from.X, n2 = xMajor ? to.Y : to.X;
  const int64_t majorSize = xMajor ? bitmap.Width() : bitmap.Height();
  auto [lo, hi] = SpanExcludingEnd(m1, m2);
  lo = std::max<int64_t>(lo, 0);
  hi = std::min(hi, majorSize);
  if (lo >= hi) return;
  const int64_t twoD = 2 * std::abs(m2 - m1), step = 2 * (m2 > m1 ? n2 - n1 : n1 - n2);
  // minor(m) = n1 + floor(((m - m1) * step + D) / 2D), kept as a quotient and a remainder.
  const __int128 num = __int128(lo - m1) * step + twoD / 2;
  int64_t q = FloorDiv(num, twoD), rem = int64_t(num - __int128(q) * twoD);
  const auto spread = raster::SpreadOf(pen);
  for (int64_t m = lo; m < hi; ++m) {
    const int64_t n = n1 + q - spread.Before;
    raster::FillPen(bitmap, xMajor ? Box{m, n, m + 1, n + spread.Width} : Box{n, m, n + spread.Width, m + 1},
                    pen);
    rem += step;
    if (rem >= twoD) {
      rem -= twoD;
      ++q;
    } else if (rem < 0) {
      rem += twoD;
      --q;
    }
  }
}

void DrawLine(Bitmap& bitmap, Point from, Point to, const TPen& pen) {
  const auto spread = raster::SpreadOf(pen);
  if (from.Y == to.Y && from.X != to.X) {
    auto [lo, hi] = SpanExcludingEnd(from.X, to.X);
    const int64_t top = int64_t(from.Y) - spread.Before;
    raster::FillPen(bitmap, {lo, top, hi, top + spread.Width}, pen);
  } else if (from.X == to.X && from.Y != to.Y) {
    auto [lo, hi] = SpanExcludingEnd(from.Y, to.Y);
    const int64_t left = int64_t(from.X) - spread.Before;
    raster::FillPen(bitmap, {left, lo, left + spread.Width, hi}, pen);
  } else if (from != to) {
    DrawSlopedLine(bitmap, from, to, pen);
  }
}

// The ring between outer and inner in the pen colour (all of outer when inner is empty).
void FillFrame(Bitmap& bitmap, const Box& outer, const Box& inner, const TPen& pen) {
  if (inner.Left >= inner.Right || inner.Top >= inner.Bottom) return raster::FillPen(bitmap, outer, pen);
  raster::FillPen(bitmap, {outer.Left, outer.Top, outer.Right, inner.Top}, pen);
  raster::FillPen(bitmap, {outer.Left, inner.Bottom, outer.Right, outer.Bottom}, pen);
  raster::FillPen(bitmap, {outer.Left, inner.Top, inner.Left, inner.Bottom}, pen);
  raster::FillPen(bitmap, {inner.Right, inner.Top, outer.Right, inner.Bottom}, pen);
}

}  // namespace

void Canvas::LineTo(int x, int y) {
  if (Pen.Style != PenStyle::Clear) DrawLine(*target_, PenPos, {x, y}, Pen);
  PenPos = {x, y};
}

// Patterns call this tens of thousands of times per screen, so the solid case stays lean.
void Canvas::FillRect(int l, int t, int r, int b) {
  if (Brush.Style != BrushStyle::Solid) return raster::FillBrush(*target_, {l, t, r, b}, Brush);
  raster::FillSolid(*target_, std::max(l, 0), std::max(t, 0), std::min(r, Width()), std::min(b, Height()),
                    ToPixel(Brush.Color));
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (l == r || t == b) return;
  const Box shape{l, t, r, b};
  raster::FillBrush(*target_, {shape.Left + 1, shape.Top + 1, shape.Right - 1, shape.Bottom - 1}, Brush);
  if (Pen.Style == PenStyle::Clear) return;
  const auto spread = raster::SpreadOf(Pen);
  FillFrame(*target_, raster::PenOuterEdge(shape, spread), raster::PenInnerEdge(shape, spread), Pen);
}

}  // namespace pb
