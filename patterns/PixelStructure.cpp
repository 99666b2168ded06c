// Solid colour, one-pixel checkerboards, vertical lines, dot lattices and pixel-pair patterns.
#include "patterns/Patterns.h"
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

// Full-height vertical lines at x = first, first + step, ... while x < W.
void VerticalLines(Canvas& fond, int first, int step) {
  for (int x = first; x < fond.Width(); x += step) {
    fond.MoveTo(x, 0);
    fond.LineTo(x, fond.Height());
  }
}

}  // namespace

void DrawSolidColor(Canvas& fond, int variant) {
  // The neutral variant is gray 50%, the others their full hue.
  FillScreen(fond, variant == 0 ? TColor(0x808080) : LevelColour(variant, 255));
}

void DrawMoire(Canvas& fond, int variant) { TilePicture(fond, MoireTile(variant), kTileSize); }

void DrawVerticalLines1px(Canvas& fond, int variant) {
  FillScreen(fond, clBlack);
  if (variant >= 4) {
    // The red, green and blue variants come from their tiles and so light the odd columns.
    TilePicture(fond, OddColumnsTile(variant), kTileSize);
    return;
  }
  fond.Pen.Color = LevelColour(variant, 255);
  VerticalLines(fond, 0, 2);
}

void DrawAlternateDots(Canvas& fond, int variant) {
  TilePicture(fond, AlternateDotsTile(variant), kTileSize);
}

void DrawVerticalLines2px(Canvas& fond, int variant) {
  FillScreen(fond, clBlack);
  fond.Pen.Color = LevelColour(variant, 255);
  fond.Pen.Width = 2;
  VerticalLines(fond, 1, 4);
}

void DrawPixelPairs(Canvas& fond, int variant) {
  TilePicture(fond, PixelPairsTile(variant), PixelPairsPitch(variant));
}

}  // namespace pb
