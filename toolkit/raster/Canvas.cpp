// Canvas lines, filled rectangles and rectangle outlines.
#include "toolkit/raster/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "toolkit/base/WideArithmetic.h"
#include "toolkit/raster/CanvasRaster.h"

namespace pb {

namespace {

using raster::Box;
using std::int64_t;

// Pixels from a toward b on one axis, b itself excluded: [lo, hi).
std::pair<int64_t, int64_t> SpanExcludingEnd(int64_t a, int64_t b) {
  return a < b ? std::pair{a, b} : std::pair{b + 1, a + 1};
}

// The minor coordinate of a sloped line, offset from its start, at successive major steps:
// floor((k * step + D) / 2D) for k = first, first + 1, ..., where step / 2D is the slope. That is
// the exact position rounded half up. Kept as a quotient and a remainder in [0, 2D).
class MinorStepper {
 public:
  MinorStepper(int64_t first, int64_t step, int64_t twoD) : step_(step), twoD_(twoD) {
    const FloorDivision start = FloorDivide(first, step, twoD / 2, twoD);
    quotient_ = start.Quotient;
    remainder_ = start.Remainder;
  }
  int64_t Offset() const { return quotient_; }
  void Advance() {  // |step| <= 2D, so one correction is enough
    remainder_ += step_;
    if (remainder_ >= twoD_) {
      remainder_ -= twoD_;
      ++quotient_;
    } else if (remainder_ < 0) {
      remainder_ += twoD_;
      --quotient_;
    }
  }

 private:
  int64_t step_, twoD_, quotient_ = 0, remainder_ = 0;
};

// A sloped line steps one pixel along its major axis at a time; the minor coordinate is the
// exact line position rounded half up, so the same pixels are set whichever end the line is
// drawn from. The pen widens each pixel across the major axis.
void DrawSlopedLine(Bitmap& bitmap, Point from, Point to, const TPen& pen) {
  const bool xMajor = std::abs(int64_t(to.X) - from.X) >= std::abs(int64_t(to.Y) - from.Y);
  const int64_t m1 = xMajor ? from.X : from.Y, m2 = xMajor ? to.X : to.Y;
  const int64_t n1 = xMajor ? from.Y : from.X, n2 = xMajor ? to.Y : to.X;
  auto [lo, hi] = SpanExcludingEnd(m1, m2);
  lo = std::max<int64_t>(lo, 0);
  hi = std::min<int64_t>(hi, xMajor ? bitmap.Width() : bitmap.Height());
  MinorStepper minor(lo - m1, 2 * (m2 > m1 ? n2 - n1 : n1 - n2), 2 * std::abs(m2 - m1));
  const auto spread = raster::SpreadOf(pen);
  for (int64_t m = lo; m < hi; ++m, minor.Advance()) {
    const int64_t n = n1 + minor.Offset() - spread.Before;
    raster::FillPen(
        bitmap, xMajor ? Box{m, n, m + 1, n + spread.Width} : Box{n, m, n + spread.Width, m + 1},
        pen);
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
  if (inner.Left >= inner.Right || inner.Top >= inner.Bottom)
    return raster::FillPen(bitmap, outer, pen);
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
  raster::FillSolid(*target_, std::max(l, 0), std::max(t, 0), std::min(r, Width()),
                    std::min(b, Height()), ToPixel(Brush.Color));
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (l == r || t == b) return;
  const Box shape{l, t, r, b};
  raster::FillBrush(*target_, {shape.Left + 1, shape.Top + 1, shape.Right - 1, shape.Bottom - 1},
                    Brush);
  if (Pen.Style == PenStyle::Clear) return;
  const auto spread = raster::SpreadOf(Pen);
  FillFrame(*target_, raster::PenOuterEdge(shape, spread), raster::PenInnerEdge(shape, spread),
            Pen);
}

}  // namespace pb
