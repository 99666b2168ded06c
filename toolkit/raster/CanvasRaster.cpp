// Clipped rectangle fills for the canvas: solid runs, the hatch brush and pen-coloured boxes.
#include "toolkit/raster/CanvasRaster.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "toolkit/base/BandPool.h"

namespace pb::raster {

namespace {

// Smaller fills (narrower and of fewer pixels than these) are quicker in a plain loop than
// through pixman's set-up.
constexpr int kPixmanFillMinWidth = 256;
constexpr std::int64_t kPixmanFillMinArea = 4096;
// Fills of at least this many pixels are split into bands of rows on every core: at 8K a
// screen is 133 MB, and one core alone does not reach the memory's full speed.
constexpr std::int64_t kBandedFillArea = std::int64_t(1) << 20;
constexpr int kBandRows = 64;
// Wider pens than this draw as this wide; it keeps every reach far from overflow.
constexpr std::int64_t kMaxPenWidth = 1 << 16;

// Rows are filled four pixels at a time with 16-byte copies, the last one overlapping the one
// before it; for the short rows of small cells this is about twice as fast as a generic fill.
void FillLoop(Bitmap& bitmap, int left, int top, int right, int bottom, std::uint32_t pixel) {
  const int w = right - left;
  if (w < 4) {
    for (int y = top; y < bottom; ++y) std::fill_n(bitmap.Row(y) + left, w, pixel);
    return;
  }
  const std::array<std::uint32_t, 4> quad{pixel, pixel, pixel, pixel};
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = bitmap.Row(y) + left;
    for (int i = 0; i < w - 4; i += 4) std::memcpy(row + i, quad.data(), sizeof quad);
    std::memcpy(row + w - 4, quad.data(), sizeof quad);
  }
}

// The diagonal-cross hatch is an 8 x 8 pattern anchored at the canvas origin: a pixel is on a
// hatch line where x + y or x - y is a multiple of 8.
void HatchRow(Bitmap& bitmap, int y, int x0, int x1, std::uint32_t pixel) {
  std::uint32_t* row = bitmap.Row(y);
  const int residues[2] = {(-y) & 7, y & 7};
  for (int k = 0; k < (residues[0] == residues[1] ? 1 : 2); ++k)
    for (int x = x0 + ((residues[k] - x0) & 7); x < x1; x += 8) row[x] = pixel;
}

// Runs rows(top, bottom) for a fill width pixels wide: in bands on every core when large.
template <class Rows>
void InBandsWhenLarge(int width, int top, int bottom, const Rows& rows) {
  if (std::int64_t(width) * (bottom - top) >= kBandedFillArea)
    ForEachBand(top, bottom, kBandRows, rows);
  else
    rows(top, bottom);
}

}  // namespace

Rect Clip(const Bitmap& bitmap, const Box& box) {
  Rect r{int(std::clamp<std::int64_t>(box.Left, 0, bitmap.Width())),
         int(std::clamp<std::int64_t>(box.Top, 0, bitmap.Height())),
         int(std::clamp<std::int64_t>(box.Right, 0, bitmap.Width())),
         int(std::clamp<std::int64_t>(box.Bottom, 0, bitmap.Height()))};
  return r.Empty() ? Rect{} : r;
}

void FillSolid(Bitmap& bitmap, int left, int top, int right, int bottom, std::uint32_t pixel) {
  if (left >= right || top >= bottom) return;
  const int w = right - left, h = bottom - top;
  const bool small = w < kPixmanFillMinWidth && std::int64_t(w) * h < kPixmanFillMinArea;
  InBandsWhenLarge(w, top, bottom, [&](int t, int b) {
    if (small || !pixman_fill(bitmap.Data(), bitmap.Width(), 32, left, t, w, b - t, pixel))
      FillLoop(bitmap, left, t, right, b, pixel);
  });
}

void FillBrush(Bitmap& bitmap, const Box& box, const TBrush& brush) {
  if (brush.Style == BrushStyle::Clear) return;
  Rect r = Clip(bitmap, box);
  if (brush.Style == BrushStyle::Solid) return FillSolid(bitmap, r, ToPixel(brush.Color));
  InBandsWhenLarge(r.Width(), r.Top, r.Bottom, [&](int t, int b) {
    for (int y = t; y < b; ++y) HatchRow(bitmap, y, r.Left, r.Right, ToPixel(brush.Color));
  });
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
  return {shape.Left - s.Before + s.Width, shape.Top - s.Before + s.Width,
          shape.Right - 1 - s.Before, shape.Bottom - 1 - s.Before};
}

}  // namespace pb::raster
