// Clipped rectangle fills for the canvas: solid runs, the hatch brush and pen-coloured boxes.
#include "toolkit/CanvasRaster.h"

#include <pixman.h>

#include <algorithm>

namespace pb::raster {

namespace {

// Below this many pixels a plain loop beats the set-up cost of pixman's fill.
constexpr std::int64_t kPixmanFillMinArea = 4096;
// Wider pens than this draw as this wide; it keeps every reach far from overflow.
constexpr std::int64_t kMaxPenWidth = 1 << 16;

void FillLoop(Bitmap& bitmap, const Rect& r, std::uint32_t pixel) {
  for (int y = r.Top; y < r.Bottom; ++y) std::fill(bitmap.Row(y) + r.Left, bitmap.Row(y) + r.Right, pixel);
}

// The diagonal-cross hatch is an 8 x 8 pattern anchored at the canvas origin: a pixel is on a
// hatch line where x + y or x - y is a multiple of 8.
void HatchRow(Bitmap& bitmap, int y, int x0, int x1, std::uint32_t pixel) {
  std::uint32_t* row = bitmap.Row(y);
  const int residues[2] = {(-y) & 7, y & 7};
  for (int k = 0; k < (residues[0] == residues[1] ? 1 : 2); ++k)
    for (int x = x0 + ((residues[k] - x0) & 7); x < x1; x += 8) row[x] = pixel;
}

}  // namespace

Rect Clip(const Bitmap& bitmap, const Box& box) {
  Rect r{int(std::clamp<std::int64_t>(box.Left, 0, bitmap.Width())),
         int(std::clamp<std::int64_t>(box.Top, 0, bitmap.Height())),
         int(std::clamp<std::int64_t>(box.Right, 0, bitmap.Width())),
         int(std::clamp<std::int64_t>(box.Bottom, 0, bitmap.Height()))};
  return r.Empty() ? Rect{} : r;
}

void FillSolid(Bitmap& bitmap, const Rect& r, std::uint32_t pixel) {
  if (r.Empty()) return;
  if (std::int64_t(r.Width()) * r.Height() < kPixmanFillMinArea ||
      !pixman_fill(bitmap.Data(), bitmap.Width(), 32, r.Left, r.Top, r.Width(), r.Height(), pixel))
    FillLoop(bitmap, r, pixel);
}

void FillBrush(Bitmap& bitmap, const Box& box, const TBrush& brush) {
  if (brush.Style == BrushStyle::Clear) return;
  Rect r = Clip(bitmap, box);
  if (brush.Style == BrushStyle::Solid) return FillSolid(bitmap, r, ToPixel(brush.Color));
  for (int y = r.Top; y < r.Bottom; ++y) HatchRow(bitmap, y, r.Left, r.Right, ToPixel(brush.Color));
}

void FillPen(Bitmap& bitmap, const Box& box, const TPen& pen) {
  FillSolid(bitmap, Clip(bitmap, box), ToPixel(pen.Color));
}

PenSpread SpreadOf(const TPen& pen) {
  std::int64_t width = std::clamp<std::int64_t>(pen.Width, 1, kMaxPenWidth);
  return {width / 2, width};
}

Box PenOuterEdge(const Box& shape, PenSpread s) {
  return {shape.Left - s.Before, shape.Top - s.Before, shape.Right - 1 - s.Before + s.Width,
          shape.Bottom - 1 - s.Before + s.Width};
}

Box PenInnerEdge(const Box& shape, PenSpread s) {
  return {shape.Left - s.Before + s.Width, shape.Top - s.Before + s.Width, shape.Right - 1 - s.Before,
          shape.Bottom - 1 - s.Before};
}

}  // namespace pb::raster
