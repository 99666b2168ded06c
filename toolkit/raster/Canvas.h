// Immediate-mode drawing on a Bitmap with pen, brush and font state.
//
// Pixel rules (the contract the canvas tests pin):
// - Coordinates are pixels from the top-left corner; everything outside the bitmap is clipped.
// - FillRect(l, t, r, b) covers columns l .. r-1 and rows t .. b-1.
// - Rectangle(l, t, r, b) outlines columns l and r-1 and rows t and b-1 with the pen and fills
//   the interior with the brush unless the brush is clear.
// - LineTo sets every pixel of the segment from the pen position except the end point.
// - Pen widths 0 and 1 draw one pixel; a two-pixel pen on column x covers x-1 and x
//   (and on row y covers y-1 and y); a w-pixel pen covers x - w/2 .. x - w/2 + w - 1. Sloped lines
//   widen across their longer axis. A clear pen draws nothing and leaves outlines untouched.
// - Ellipse(l, t, r, b) is inscribed in that rectangle, outlined with the pen, filled with the
// brush.
//   Rectangle and Ellipse take their corners in either order.
// - The diagonal-cross brush paints only the pixels where x + y or x - y is a multiple of 8.
// - Nearest stretches give each destination pixel the source pixel under its centre.
// - TextOut draws with the text's top-left at the point, on an opaque cell of the brush colour
//   when the brush is solid.
#pragma once
#include <string>

#include "toolkit/base/Geometry.h"
#include "toolkit/raster/Bitmap.h"
#include "toolkit/text/Font.h"

namespace pb {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear, DiagCross };
enum class ScaleFilter { Nearest, Good };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  PenStyle Style = PenStyle::Solid;
};

struct TBrush {
  TColor Color = clWhite;
  BrushStyle Style = BrushStyle::Solid;
};

class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(&target) {}

  Bitmap& Target() { return *target_; }
  const Bitmap& Target() const { return *target_; }
  int Width() const { return target_->Width(); }
  int Height() const { return target_->Height(); }

  TPen Pen;
  TBrush Brush;
  TFont Font;
  Point PenPos;

  void MoveTo(int x, int y) { PenPos = {x, y}; }
  void LineTo(int x, int y);

  void FillRect(const Rect& r) { FillRect(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(int l, int t, int r, int b);
  void Rectangle(int l, int t, int r, int b);
  void Ellipse(int l, int t, int r, int b);

  TColor GetPixel(int x, int y) const { return target_->GetPixel(x, y); }
  void SetPixel(int x, int y, TColor c) { target_->SetPixel(x, y, c); }

  // Opaque unscaled copy of the whole source with its top-left at (x, y).
  void Draw(int x, int y, const Bitmap& src);
  // Copies src (or srcRect of it) scaled onto dest.
  void StretchDraw(const Rect& dest, const Bitmap& src, ScaleFilter filter = ScaleFilter::Nearest);
  void CopyRect(const Rect& dest, const Bitmap& src, const Rect& srcRect,
                ScaleFilter filter = ScaleFilter::Nearest);
  // Maps srcRect onto the parallelogram whose top-left, top-right and bottom-left corners
  // are pts[0], pts[1], pts[2].
  void PlgBlt(const Point pts[3], const Bitmap& src, const Rect& srcRect);

  void TextOut(int x, int y, const std::string& utf8);
  int TextWidth(const std::string& utf8);
  int TextHeight(const std::string& utf8);

 private:
  Bitmap* target_;
};

}  // namespace pb
