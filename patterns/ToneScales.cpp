// Many levels of one hue at once: sixteen bands, 255 one-pixel lines, and a 16 x 16 level grid.
#include <algorithm>

#include "patterns/Patterns.h"
#include "toolkit/base/BandPool.h"

namespace pb {

namespace {

// Frame colour of the sixteen-band scale; left visible only right of the last band.
constexpr TColor kScaleFrame[7] = {0x000000, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                                   0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

// Rows drawn at a time by the gradient lines (see DrawGradientLines).
constexpr int kStripRows = 32;

void VerticalLine(Canvas& fond, int x, int top, int bottom) {
  fond.MoveTo(x, top);
  fond.LineTo(x, bottom);
}

void HorizontalLine(Canvas& fond, int y) {
  fond.MoveTo(0, y);
  fond.LineTo(fond.Width(), y);
}

void OnePixelPen(Canvas& fond, TColor colour) {
  fond.Pen.Style = PenStyle::Solid;
  fond.Pen.Width = 1;
  fond.Pen.Color = colour;
}

}  // namespace

void DrawLevelScale(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height();
  fond.Brush.Style = BrushStyle::Solid;
  OnePixelPen(fond, kScaleFrame[variant >= 0 && variant <= 6 ? variant : 0]);
  const int S = W / 16;
  // The bands cover columns 0 .. 16 S - 1 over the full height, so the frame's black interior
  // survives only right of them; filling just that part gives the same pixels with one pass.
  fond.Brush.Style = BrushStyle::Clear;
  fond.Rectangle(0, 0, W, H);
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = clBlack;
  fond.FillRect(std::max(16 * S, 1), 1, W - 1, H - 1);
  for (int i = 0; i <= 15; ++i) {
    fond.Brush.Color = LevelColour(variant, 17 * i);
    fond.FillRect(S * i, 0, S * (i + 1), H);
  }
}

// Black, then 255 full-height lines. Drawn band of rows by band of rows (black, then every
// line's part of the band) so that each band is written while it is in cache: whole-height lines
// one after another would walk the whole frame 255 times. The pixels are the same.
void DrawGradientLines(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height(), D = W / 256;
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = clBlack;
  OnePixelPen(fond, clBlack);
  // Every row holds the same pixels, so bands of rows can be drawn apart, on all cores.
  ForEachBand(0, H, kStripRows, [&](int bandTop, int bandBottom) {
    Canvas band = fond;
    for (int top = bandTop; top < bandBottom; top += kStripRows) {
      const int bottom = std::min(top + kStripRows, bandBottom);
      band.FillRect(0, top, W, bottom);
      for (int n = 1; n <= 255; ++n) {
        band.Pen.Color = LevelColour(variant, 256 - n);
        VerticalLine(band, n * D, top, bottom);
      }
    }
  });
}

void DrawLevelGrid(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height();
  fond.Brush.Style = BrushStyle::Solid;
  OnePixelPen(fond, clBlack);
  // Row of cells by row of cells: the cells are disjoint, and this walks the frame once.
  for (int j = 0; j <= 15; ++j)
    for (int i = 0; i <= 15; ++i) {
      fond.Brush.Color = LevelColour(variant, 16 * i + j);
      fond.FillRect(i * W / 16, j * H / 16, (i + 1) * W / 16, (j + 1) * H / 16);
    }
  for (int k = 0; k <= 15; ++k) HorizontalLine(fond, k * H / 16);
  for (int k = 0; k <= 15; ++k) VerticalLine(fond, k * W / 16, 0, H);
}

}  // namespace pb
