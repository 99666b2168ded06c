// Families 10 and 11: lines of sample text on a half-intensity background of the variant's hue.
#include "patterns/Patterns.h"
#include "patterns/TextHelpers.h"

namespace pb {

namespace {

void FillBackground(Canvas& fond, int variant) {
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = LevelColour(variant, 128);
  fond.FillRect(0, 0, fond.Width(), fond.Height());
}

void SetArial13(Canvas& fond, bool bold, TColor colour) {
  fond.Font.Name = "Arial";
  fond.Font.Size = 13;
  fond.Font.Bold = bold;
  fond.Font.Color = colour;
  fond.Font.Antialiased = false;
}

}  // namespace

void DrawFontTest(Canvas& fond, int variant) {
  const int H = fond.Height();
  FillBackground(fond, variant);
  SetArial13(fond, true, clBlack);
  MakeFontAntialiased(fond);
  for (int i = 1; i <= H / 20 - 1; ++i) {
    fond.Font.Color = LevelColour(variant, i * 20 * 255 / H);
    fond.TextOut(0, 20 * i - 10, SampleText());
  }
}

void DrawBwFontTest(Canvas& fond, int variant) {
  const int H = fond.Height();
  FillBackground(fond, variant);
  SetArial13(fond, false, clBlack);
  int y = -18;
  for (int i = 1; i <= H / 20 - 1; ++i) {
    fond.Font.Size += 1;
    MakeFontAntialiased(fond);
    fond.Font.Color = i % 2 == 1 ? TColor(0x000000) : TColor(0xD0D0D0);
    const int s = fond.Font.Size;
    fond.TextOut(0, s + y + 20, SampleText());
    y = s + y + 20;
  }
}

}  // namespace pb
