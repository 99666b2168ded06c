// Helpers for checking drawn text without pinning glyph shapes: ink boxes, blends, cells.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/patterns/PatternTestUtil.h"
#include "toolkit/raster/Canvas.h"

namespace pb::test {

inline bool Between(int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// True when every channel of c lies between those of a and b: a blend of the two.
inline bool IsBlend(TColor c, TColor a, TColor b) {
  return Between(RedOf(c), RedOf(a), RedOf(b)) && Between(GreenOf(c), GreenOf(a), GreenOf(b)) &&
         Between(BlueOf(c), BlueOf(a), BlueOf(b));
}

// Bounding box of the pixels in region that differ from paper (empty Rect when none do).
inline Rect InkBox(const Bitmap& b, const Rect& region, TColor paper) {
  Rect box{region.Right, region.Bottom, region.Left, region.Top};
  Rect r = region.Intersect(b.Bounds());
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (b.GetPixel(x, y) != paper) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box.Empty() ? Rect{} : box;
}

inline int CountPixels(const Bitmap& b, const Rect& region, TColor colour) {
  int n = 0;
  Rect r = region.Intersect(b.Bounds());
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += b.GetPixel(x, y) == colour;
  return n;
}

inline Rect Shifted(const Rect& r, int dx, int dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// The text cell that TextOut(x, y, text) fills with font.
inline Rect TextCell(const TFont& font, int x, int y, const std::string& text) {
  Bitmap scratch(1, 1);
  Canvas c(scratch);
  c.Font = font;
  return {x, y, x + c.TextWidth(text), y + c.TextHeight(text)};
}

// Ink box of text drawn with font at (0, 0) on plain paper, relative to the drawing point.
inline Rect ReferenceInk(const TFont& font, const std::string& text, TColor paper) {
  const int margin = 64;
  Rect cell = TextCell(font, 0, 0, text);
  Bitmap b(cell.Width() + 2 * margin, cell.Height() + 2 * margin, paper);
  Canvas c(b);
  c.Font = font;
  c.Brush.Color = paper;
  c.TextOut(margin, margin, text);
  return Shifted(InkBox(b, b.Bounds(), paper), -margin, -margin);
}

inline TFont Arial13(bool bold, bool antialiased, TColor colour) {
  TFont f;
  f.Name = "Arial";
  f.Size = 13;
  f.Bold = bold;
  f.Antialiased = antialiased;
  f.Color = colour;
  return f;
}

}  // namespace pb::test
