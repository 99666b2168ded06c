// Colour ramps: black to the variant's hue across the screen, and a bilinear field of
// 256 x 256 cells between black, the hue, gray and white.
#include <array>

#include "patterns/Patterns.h"
#include "patterns/RepeatRows.h"
#include "toolkit/base/BandPool.h"

namespace pb {

namespace {

using Rgb3 = std::array<int, 3>;

// Rows of cells of the colour field given to one thread at a time.
constexpr int kCellRowsPerBand = 8;

struct Corners {
  Rgb3 TopLeft, TopRight, BottomLeft, BottomRight;
};

Rgb3 Channels(TColor c) { return {RedOf(c), GreenOf(c), BlueOf(c)}; }

// Black, the hue (gray 50% for the neutral variant), gray 50%, white.
Corners CornersOf(int variant) {
  const Rgb3 gray{128, 128, 128};
  const Rgb3 hue = variant == 0 ? gray : Channels(LevelColour(variant, 255));
  return {{0, 0, 0}, hue, gray, {255, 255, 255}};
}

// Colour of cell (i, j): each channel blended by integer weights out of 256 x 256.
TColor CellColour(const Corners& c, int i, int j) {
  int v[3];
  for (int k = 0; k < 3; ++k) {
    const int top = c.TopLeft[k] * (256 - i) + c.TopRight[k] * i;
    const int bottom = c.BottomLeft[k] * (256 - i) + c.BottomRight[k] * i;
    v[k] = (top * (256 - j) + bottom * j) / 65536;
  }
  return Rgb(v[0], v[1], v[2]);
}

}  // namespace

void DrawBlackToColorScale(Canvas& fond, int variant) {
  const int W = fond.Width();
  RepeatRows(fond, fond.Target().Bounds(), [&](Canvas& strip) {
    strip.Pen = TPen{clBlack, 1, PenStyle::Solid};
    for (int x = 0; x < W; ++x) {
      strip.Pen.Color = LevelColour(variant, x * 256 / W);
      strip.MoveTo(x, 0);
      strip.LineTo(x, strip.Height());
    }
  });
}

void DrawBwToColorScale(Canvas& fond, int variant) {
  const int W = fond.Width(), H = fond.Height();
  const Corners corners = CornersOf(variant);
  fond.Brush.Style = BrushStyle::Solid;
  // Cells never overlap, so filling them row by row (kinder to the cache than column by
  // column), rows of cells shared out among the cores, gives the same picture.
  ForEachBand(0, 256, kCellRowsPerBand, [&](int firstRow, int endRow) {
    Canvas cells = fond;
    for (int j = firstRow; j < endRow; ++j)
      for (int i = 0; i < 256; ++i) {
        cells.Brush.Color = CellColour(corners, i, j);
        cells.FillRect(i * W / 256, j * H / 256, (i + 1) * W / 256, (j + 1) * H / 256);
      }
  });
}

}  // namespace pb
