// Solid colour, one-pixel checkerboards, vertical lines, dot lattices and pixel-pair patterns.
#include "patterns/Patterns.h"
#include "patterns/RepeatRows.h"
#include "patterns/Tiles.h"

namespace pb {

namespace {

// Pen and brush as every drawing here expects them: solid, one pixel wide.
void ResetTools(Canvas& fond, TColor colour) {
  fond.Pen = TPen{colour, 1, PenStyle::Solid};
  fond.Brush = TBrush{colour, BrushStyle::Solid};
}

void FillScreen(Canvas& fond, TColor colour) {
  ResetTools(fond, colour);
  fond.FillRect(0, 0, fond.Width(), fond.Height());
}

// Black, with full-height vertical lines of the pen at x = first, first + step, ... while x < W.
void VerticalLines(Canvas& fond, TColor colour, int penWidth, int first, int step) {
  RepeatRows(fond, fond.Target().Bounds(), [&](Canvas& strip) {
    FillScreen(strip, clBlack);
    strip.Pen.Color = colour;
    strip.Pen.Width = penWidth;
    for (int x = first; x < strip.Width(); x += step) {
      strip.MoveTo(x, 0);
      strip.LineTo(x, strip.Height());
    }
  });
}

}  // namespace

void DrawSolidColor(Canvas& fond, int variant) {
  // The neutral variant is gray 50%, the others their full hue.
  FillScreen(fond, variant == 0 ? TColor(0x808080) : LevelColour(variant, 255));
}

void DrawMoire(Canvas& fond, int variant) { TilePicture(fond, MoireTile(variant), kTileSize); }

void DrawVerticalLines1px(Canvas& fond, int variant) {
  if (variant >= 4) {
    // The red, green and blue variants come from their tiles and so light the odd columns. The
    // tiles cover every pixel, so the black ground under them would never show.
    TilePicture(fond, OddColumnsTile(variant), kTileSize);
    return;
  }
  VerticalLines(fond, LevelColour(variant, 255), 1, 0, 2);
}

void DrawAlternateDots(Canvas& fond, int variant) {
  TilePicture(fond, AlternateDotsTile(variant), kTileSize);
}

void DrawVerticalLines2px(Canvas& fond, int variant) {
  VerticalLines(fond, LevelColour(variant, 255), 2, 1, 4);
}

void DrawPixelPairs(Canvas& fond, int variant) {
  TilePicture(fond, PixelPairsTile(variant), PixelPairsPitch(variant));
}

}  // namespace pb
