// The composite main test picture: gray field, 32-pixel grid, checkered border, sixteen ramp
// strips, and bands of one- and two-pixel lines above and below the ramps.
#include "patterns/Patterns.h"
#include "patterns/RepeatRows.h"
#include "patterns/Tiles.h"
#include "toolkit/base/BandPool.h"

namespace pb {

namespace {

constexpr TColor kGray = 0x808080;

// Layout derived from the screen size; divisions truncate toward zero.
struct Layout {
  int W, H;
  int Sw;  // width of one ramp strip
  int Y0;  // offset that centres the 512-row ramp block
  int Yh;  // Y0 div 2: where the one-pixel bands give way to the two-pixel ones
  int Right() const { return 80 + 16 * Sw; }
};

Layout LayoutOf(const Canvas& fond) {
  const int W = fond.Width(), H = fond.Height();
  const int Y0 = (H - 672) / 2;
  return {W, H, (W - 160) / 16, Y0, Y0 / 2};
}

void Line(Canvas& fond, TColor colour, int x1, int y1, int x2, int y2) {
  fond.Pen.Color = colour;
  fond.MoveTo(x1, y1);
  fond.LineTo(x2, y2);
}

void Square(Canvas& fond, TColor colour, int l, int t) {
  fond.Brush.Color = colour;
  fond.FillRect(l, t, l + 16, t + 16);
}

// Black on even coordinates, white on odd; the two-pixel variant pairs coordinates 4k, 4k+1.
TColor OnePixelShade(int v) { return (v & 1) == 0 ? clBlack : clWhite; }
TColor TwoPixelShade(int v) { return (v & 3) < 2 ? clBlack : clWhite; }

// The gray field and the grid's full-height columns are the same on every row, so they are
// drawn on a strip and copied down; the grid's rows follow over them.
void DrawFieldAndGrid(Canvas& fond, const Layout& L) {
  RepeatRows(fond, fond.Target().Bounds(), [&](Canvas& strip) {
    TilePicture(strip, GrayTile(), kTileSize);
    strip.Pen = TPen{clBlack, 1, PenStyle::Solid};
    for (int k = 0; k <= L.W / 32; ++k)
      Line(strip, clBlack, 32 * k + 16, 0, 32 * k + 16, strip.Height());
  });
  fond.Pen = TPen{clBlack, 1, PenStyle::Solid};
  for (int k = 0; k <= L.H / 32; ++k) Line(fond, clBlack, 0, 32 * k + 16, L.W, 32 * k + 16);
}

// Squares of 16 x 16; top and left rows start black at the corner, bottom and right start white.
void DrawBorder(Canvas& fond, const Layout& L) {
  fond.Brush.Style = BrushStyle::Solid;
  for (int k = 0; k <= L.W / 16; ++k) {
    Square(fond, clBlack, 32 * k, 0);
    Square(fond, clWhite, 32 * k + 16, 0);
  }
  for (int k = 0; k <= L.W / 16; ++k) {
    Square(fond, clWhite, 32 * k, L.H - 16);
    Square(fond, clBlack, 32 * k + 16, L.H - 16);
  }
  for (int k = 0; k <= L.H / 16; ++k) {
    Square(fond, clBlack, 0, 32 * k);
    Square(fond, clWhite, 0, 32 * k + 16);
  }
  for (int k = 0; k <= L.H / 16; ++k) {
    Square(fond, clWhite, L.W - 16, 32 * k);
    Square(fond, clBlack, L.W - 16, 32 * k + 16);
  }
}

// Level of band s in a strip of the given kind: smooth rising, stepped rising, stepped falling,
// smooth falling.
int RampLevel(int kind, int s) {
  switch (kind) {
    case 0: return s;
    case 1: return 16 * (s / 16);
    case 2: return 16 * ((255 - s) / 16);
    default: return 255 - s;
  }
}

void DrawRamps(Canvas& fond, const Layout& L) {
  static constexpr int kHue[4] = {4, 5, 6, 0};  // red, green, blue, gray in LevelColour terms
  fond.Brush.Style = BrushStyle::Solid;
  fond.Pen.Width = 0;
  // The bands of the strips never overlap: rows of them are shared out among the cores, each
  // row filled across all sixteen strips while it is in the cache.
  ForEachBand(0, 256, 16, [&](int first, int end) {
    Canvas ramps = fond;
    for (int s = first; s < end; ++s)
      for (int m = 0; m < 16; ++m) {
        ramps.Brush.Color = LevelColour(kHue[m / 4], RampLevel(m % 4, s));
        ramps.FillRect(80 + m * L.Sw, L.Y0 + 80 + 2 * s, 80 + (m + 1) * L.Sw, L.Y0 + 82 + 2 * s);
      }
  });
}

// Rows a vertical line from row a to row b covers: its end point is excluded, in either direction.
Rect LineRows(int left, int right, int a, int b) {
  if (a < b) return {left, a, right, b};
  if (a > b) return {left, b + 1, right, a + 1};
  return {};
}

// Full-height vertical lines on columns 80 .. 80 + 16 Sw of the band, coloured by their column.
void VerticalBand(Canvas& fond, const Layout& L, const Rect& rows, TColor (*shade)(int)) {
  RepeatRows(fond, rows, [&](Canvas& strip) {
    strip.Pen = TPen{clBlack, 1, PenStyle::Solid};
    for (int x = 80; x <= L.Right(); ++x) Line(strip, shade(x), x - 80, 0, x - 80, strip.Height());
  });
}

// Lines from (x, 81) to (x, Yh + 81), then on to (x, Y0 + 80); above 672 rows they run
// downward, below it upward over the top of the ramps.
void DrawVerticalBands(Canvas& fond, const Layout& L) {
  VerticalBand(fond, L, LineRows(80, L.Right() + 1, 81, L.Yh + 81), OnePixelShade);
  VerticalBand(fond, L, LineRows(80, L.Right() + 1, L.Yh + 81, L.Y0 + 80), TwoPixelShade);
}

void DrawHorizontalBands(Canvas& fond, const Layout& L) {
  fond.Pen.Width = 1;
  for (int y = L.Y0 + 592; y <= L.Y0 + 592 + L.Yh; ++y)
    Line(fond, OnePixelShade(y), 80, y, L.Right(), y);
  for (int y = L.Y0 + 592 + L.Yh; y <= 2 * L.Y0 + 592; ++y)
    Line(fond, TwoPixelShade(y), 80, y, L.Right(), y);
}

}  // namespace

void DrawMainTestPicture(Canvas& fond) {
  const Layout L = LayoutOf(fond);
  DrawFieldAndGrid(fond, L);
  DrawBorder(fond, L);
  DrawRamps(fond, L);
  DrawVerticalBands(fond, L);
  DrawHorizontalBands(fond, L);
  // The outer ring of pixels turns gray, over the border's corner squares.
  fond.Brush.Style = BrushStyle::Clear;
  fond.Pen = TPen{kGray, 1, PenStyle::Solid};
  fond.Rectangle(0, 0, L.W, L.H);
}

}  // namespace pb
