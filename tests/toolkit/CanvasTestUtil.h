// Helpers for canvas pixel tests: small pictures written as text, one character a pixel.
#pragma once
#include <string>
#include <vector>

#include "toolkit/raster/Canvas.h"

namespace pb::test {

constexpr TColor kBack = 0x000000;   // '.'
constexpr TColor kPen = 0x0000FF;    // '#'
constexpr TColor kBrush = 0xFF0000;  // 'o'
constexpr TColor kOld = 0x00FF00;    // 'g', a colour that was there before

inline char CharOf(TColor c) {
  switch (c) {
    case kBack: return '.';
    case kPen: return '#';
    case kBrush: return 'o';
    case kOld: return 'g';
    default: return '?';
  }
}

// The picture as text, rows separated by newlines, so a failing comparison shows both pictures.
inline std::string TextOf(const Bitmap& b) {
  std::string text;
  for (int y = 0; y < b.Height(); ++y) {
    if (y > 0) text += '\n';
    for (int x = 0; x < b.Width(); ++x) text += CharOf(b.GetPixel(x, y));
  }
  return text;
}

inline std::string Picture(const std::vector<std::string>& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i > 0 ? "\n" : "") + rows[i];
  return text;
}

// A w x h bitmap with a canvas whose pen and brush use the test colours.
struct Sheet {
  Bitmap Pixels;
  Canvas C;
  Sheet(int w, int h, TColor background = kBack) : Pixels(w, h, background), C(Pixels) {
    C.Pen.Color = kPen;
    C.Brush.Color = kBrush;
  }
  std::string Text() const { return TextOf(Pixels); }
};

// Whether (x, y) lies on a line of the diagonal-cross hatch, which is anchored at the origin.
inline bool OnHatch(int x, int y) { return (x + y) % 8 == 0 || ((x - y) % 8 + 8) % 8 == 0; }

// The w x h window of big whose top-left is at (x, y).
inline Bitmap Crop(const Bitmap& big, int x, int y, int w, int h) {
  Bitmap part(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) part.SetPixel(i, j, big.GetPixel(x + i, y + j));
  return part;
}

}  // namespace pb::test
