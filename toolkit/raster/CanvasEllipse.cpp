// Canvas ellipses: exact integer row spans of an ellipse inscribed in its bounding box.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "toolkit/base/WideArithmetic.h"
#include "toolkit/raster/Canvas.h"
#include "toolkit/raster/CanvasRaster.h"

namespace pb {

namespace {

using raster::Box;
using std::int64_t;
using std::uint64_t;

// Larger sides are cut to this so that every square below fits in 64 bits.
constexpr int64_t kMaxSide = (int64_t(1) << 32) - 1;
constexpr int64_t kNoPixels = -2;

// The pixels of the ellipse inscribed in a box, row by row. Positions are measured from the
// box's centre in half pixels, so a box of w columns has its pixel centres at X = -(w-1),
// -(w-3), ..., w-1, and the ellipse through the outermost centres is X^2/A^2 + Y^2/B^2 = 1 with
// A = w-1, B = h-1. A pixel belongs to the ellipse when its centre moved half a pixel towards
// the middle, either across or up/down, lies on or inside it: the filled form of the midpoint
// rule, which lights the middle of every side of the box and is symmetric about both axes.
class EllipseRows {
 public:
  explicit EllipseRows(const Box& box)
      : a_(uint64_t(std::min(box.Right - box.Left, kMaxSide) - 1)),
        b_(uint64_t(std::min(box.Bottom - box.Top, kMaxSide) - 1)),
        centreX2_(box.Left * 2 + int64_t(a_)),
        centreY2_(box.Top * 2 + int64_t(b_)) {}

  // Half width of row y in half pixels (same parity as A), or kNoPixels outside the ellipse.
  int64_t HalfWidth(int64_t y) const {
    const uint64_t dy = uint64_t(std::abs(2 * y - centreY2_));
    if (dy > b_) return kNoPixels;
    uint64_t s = std::max(Reach(dy == 0 ? 0 : dy - 1), Reach(dy) + 1);
    s = std::min(s, a_);
    return int64_t(s - ((a_ - s) & 1));
  }

  // Pixel column of the half-pixel position X (X has the parity of A).
  int64_t Column(int64_t halfX) const { return (halfX + centreX2_) / 2; }

 private:
  // Largest X with X^2 B^2 + dy^2 A^2 <= A^2 B^2 (dy <= B): a floating-point estimate settled
  // with exact integer comparisons. No product overflows: X <= A < 2^32.
  uint64_t Reach(uint64_t dy) const {
    if (b_ == 0) return a_;
    const uint64_t rest = b2_ - dy * dy;  // X^2 B^2 <= A^2 rest is the test below
    auto x = uint64_t(double(a_) * std::sqrt(double(rest)) / double(b_));
    x = std::min(x, a_);
    while (x > 0 && ProductExceeds(x * x, b2_, a2_, rest)) --x;
    while (x < a_ && !ProductExceeds((x + 1) * (x + 1), b2_, a2_, rest)) ++x;
    return x;
  }

  uint64_t a_, b_;
  uint64_t a2_ = a_ * a_, b2_ = b_ * b_;
  int64_t centreX2_, centreY2_;
};

// The columns [first, last] of half width s, or an empty span.
struct Span {
  int64_t First = 0, Last = -1;
};

Span SpanOf(const EllipseRows& rows, int64_t halfWidth) {
  if (halfWidth < 0) return {};
  return {rows.Column(-halfWidth), rows.Column(halfWidth)};
}

// Paints one row: the brush over the interior span, the pen over the rest of the outer span.
void PaintRow(Bitmap& bitmap, int64_t y, Span outer, Span inner, const TPen& pen,
              const TBrush& brush) {
  if (inner.First <= inner.Last)
    raster::FillBrush(bitmap, {inner.First, y, inner.Last + 1, y + 1}, brush);
  if (pen.Style == PenStyle::Clear || outer.First > outer.Last) return;
  if (inner.First > inner.Last)
    return raster::FillPen(bitmap, {outer.First, y, outer.Last + 1, y + 1}, pen);
  raster::FillPen(bitmap, {outer.First, y, inner.First, y + 1}, pen);
  raster::FillPen(bitmap, {inner.Last + 1, y, outer.Last + 1, y + 1}, pen);
}

// One-pixel outline: the ellipse's pixels that touch a pixel outside it on a side.
void PaintThinOutline(Bitmap& bitmap, const Box& box, int64_t y0, int64_t y1, const TPen& pen,
                      const TBrush& brush) {
  const EllipseRows rows(box);
  int64_t above = rows.HalfWidth(y0 - 1), here = rows.HalfWidth(y0);
  for (int64_t y = y0; y < y1; ++y) {
    const int64_t below = rows.HalfWidth(y + 1);
    const int64_t interior = std::min({here - 2, above, below});
    PaintRow(bitmap, y, SpanOf(rows, here), SpanOf(rows, interior), pen, brush);
    above = here;
    here = below;
  }
}

// Wider pens: the ring between the ellipse of the pen's outer edge and that of its inner edge.
void PaintWideOutline(Bitmap& bitmap, const Box& outerBox, const Box& innerBox, int64_t y0,
                      int64_t y1, const TPen& pen, const TBrush& brush) {
  const EllipseRows outer(outerBox);
  const bool hasInner = innerBox.Left < innerBox.Right && innerBox.Top < innerBox.Bottom;
  const EllipseRows inner(hasInner ? innerBox : outerBox);
  for (int64_t y = y0; y < y1; ++y)
    PaintRow(bitmap, y, SpanOf(outer, outer.HalfWidth(y)),
             hasInner ? SpanOf(inner, inner.HalfWidth(y)) : Span{}, pen, brush);
}

}  // namespace

void Canvas::Ellipse(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  if (l == r || t == b) return;
  const auto spread = raster::SpreadOf(Pen);
  const Box box{l, t, r, b}, outer = raster::PenOuterEdge(box, spread);
  const int64_t y0 = std::max<int64_t>(outer.Top, 0),
                y1 = std::min<int64_t>(outer.Bottom, Height());
  if (spread.Width == 1) return PaintThinOutline(*target_, box, y0, y1, Pen, Brush);
  PaintWideOutline(*target_, outer, raster::PenInnerEdge(box, spread), y0, y1, Pen, Brush);
}

}  // namespace pb
