// Geometric figures in one full-intensity colour on black: squares, dot grid, circle, line grid.
#include <cmath>

#include "patterns/Patterns.h"
#include "toolkit/base/BandPool.h"

namespace pb {

namespace {

void FillBlack(Canvas& fond) {
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = clBlack;
  fond.FillRect(0, 0, fond.Width(), fond.Height());
}

void SetPen(Canvas& fond, int width, TColor colour) {
  fond.Pen.Style = PenStyle::Solid;
  fond.Pen.Width = width;
  fond.Pen.Color = colour;
}

void Line(Canvas& fond, int x1, int y1, int x2, int y2) {
  fond.MoveTo(x1, y1);
  fond.LineTo(x2, y2);
}

// Inset at which a square is inscribed in a circle of diameter h, to the nearest pixel.
int InscribedSquareInset(int h) {
  const double root2 = std::sqrt(2.0);
  return int(std::lround(h * (root2 - 1.0) / root2 / 2.0));
}

}  // namespace

// The squares in the hue on black: every 100-pixel cell is filled once, in the hue or black,
// which is the same picture as black everywhere with the squares over it. Rows of cells are
// shared out among the cores.
void DrawSquarePattern(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height();
  const TColor hue = LevelColour(variant, 255);
  fond.Brush.Style = BrushStyle::Solid;
  ForEachBand(0, H / 100 + 1, 1, [&](int firstRow, int endRow) {
    Canvas cells = fond;
    for (int j = firstRow; j < endRow; ++j)
      for (int i = 0; i <= W / 100; ++i) {
        cells.Brush.Color = (i + j) % 2 == 0 ? hue : clBlack;
        cells.FillRect(100 * i, 100 * j, 100 * i + 100, 100 * j + 100);
      }
  });
}

void DrawDotGrid(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height();
  FillBlack(fond);
  SetPen(fond, 1, LevelColour(variant, 255));
  fond.Brush.Style = BrushStyle::Clear;
  fond.Rectangle(0, 0, W, H);
  for (int y = 0; y <= H; y += 32)
    for (int x = 0; x <= W; x += 32) Line(fond, x, y, x + 1, y);
}

void DrawColoredCircle(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height();
  const int D = (W - H) / 2, r = InscribedSquareInset(H);
  const TColor C = LevelColour(variant, 255);
  FillBlack(fond);
  SetPen(fond, 1, C);
  fond.Brush.Style = BrushStyle::Clear;
  fond.Rectangle(D, 0, D + H, H);
  fond.Pen.Width = 0;
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = C;
  fond.Ellipse(D, 0, D + H, H);
  SetPen(fond, 1, clBlack);
  fond.Brush.Style = BrushStyle::Clear;
  fond.Rectangle(D + r, r, D + H - r, H - r);
  Line(fond, D + r, r, D + H - r, H - r);
  Line(fond, D + r, H - r, D + H - r, r);
}

void DrawLineGrid(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height();
  FillBlack(fond);
  SetPen(fond, 1, LevelColour(variant, 255));
  for (int k = 0; k <= 15; ++k) Line(fond, 0, k * H / 16, W, k * H / 16);
  for (int k = 0; k <= 15; ++k) Line(fond, k * W / 16, 0, k * W / 16, H);
  Line(fond, 0, H - 1, W, H - 1);
  Line(fond, W - 1, 0, W - 1, H);
}

}  // namespace pb
