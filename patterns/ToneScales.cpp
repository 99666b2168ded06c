// Many levels of one hue at once: sixteen bands, 255 one-pixel lines, and a 16 x 16 level grid.
#include "patterns/Patterns.h"

namespace pb {

namespace {

// Frame colour of the sixteen-band scale; left visible only right of the last band.
constexpr TColor kScaleFrame[7] = {0x000000, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                                   0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

void VerticalLine(Canvas& fond, int x) {
  fond.MoveTo(x, 0);
  fond.LineTo(x, fond.Height());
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
  fond.Brush.Color = clBlack;
  fond.Rectangle(0, 0, W, H);
  const int S = W / 16;
  for (int i = 0; i <= 15; ++i) {
    fond.Brush.Color = LevelColour(variant, 17 * i);
    fond.FillRect(S * i, 0, S * (i + 1), H);
  }
}

void DrawGradientLines(Canvas& fond, int variant) {
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = clBlack;
  fond.FillRect(0, 0, fond.Width(), fond.Height());
  OnePixelPen(fond, clBlack);
  const int D = fond.Width() / 256;
  for (int n = 1; n <= 255; ++n) {
    fond.Pen.Color = LevelColour(variant, 256 - n);
    VerticalLine(fond, n * D);
  }
}

void DrawLevelGrid(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height();
  fond.Brush.Style = BrushStyle::Solid;
  OnePixelPen(fond, clBlack);
  for (int i = 0; i <= 15; ++i)
    for (int j = 0; j <= 15; ++j) {
      fond.Brush.Color = LevelColour(variant, 16 * i + j);
      fond.FillRect(i * W / 16, j * H / 16, (i + 1) * W / 16, (j + 1) * H / 16);
    }
  for (int k = 0; k <= 15; ++k) HorizontalLine(fond, k * H / 16);
  for (int k = 0; k <= 15; ++k) VerticalLine(fond, k * W / 16);
}

}  // namespace pb
