// Clipped pixel-run primitives shared by the canvas's shapes (internal to the toolkit).
#pragma once
#include <cstdint>

#include "toolkit/raster/Bitmap.h"
#include "toolkit/raster/Canvas.h"

namespace pb::raster {

// A rectangle in 64-bit coordinates (right and bottom excluded), so that shape arithmetic on
// coordinates near the int limits cannot overflow before it is clipped.
struct Box {
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The part of box inside the bitmap; empty when nothing is visible.
Rect Clip(const Bitmap& bitmap, const Box& box);

// Sets every pixel of the rectangle (left, top, right, bottom), which must lie inside the
// bitmap, to the stored word pixel. Scalar arguments keep this hot call free of memory traffic.
void FillSolid(Bitmap& bitmap, int left, int top, int right, int bottom, std::uint32_t pixel);
inline void FillSolid(Bitmap& bitmap, const Rect& r, std::uint32_t pixel) {
  FillSolid(bitmap, r.Left, r.Top, r.Right, r.Bottom, pixel);
}

// Paints the visible part of box with the brush: solid, diagonal-cross hatch lines only
// (the pixels between them keep their colour), or nothing for a clear brush.
void FillBrush(Bitmap& bitmap, const Box& box, const TBrush& brush);

// Paints the visible part of box in the pen colour (the pen's style is the caller's concern).
void FillPen(Bitmap& bitmap, const Box& box, const TPen& pen);

// How a pen of this width spreads around the pixel it is drawn on: it covers
// c - Before .. c - Before + Width - 1, so a two-pixel pen on column x covers x-1 and x.
struct PenSpread {
  std::int64_t Before, Width;
};
PenSpread SpreadOf(const TPen& pen);

// The outer and inner edges (as boxes) of a pen drawn along the border pixels of a shape's box.
Box PenOuterEdge(const Box& shape, PenSpread spread);
Box PenInnerEdge(const Box& shape, PenSpread spread);

}  // namespace pb::raster
