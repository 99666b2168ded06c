// Families 16, 17 and 18: a centred 4 x 4 grid of labelled squares in levels next to the
// background's, near black, near full colour and around the middle.
#include <string>

#include "patterns/Patterns.h"
#include "patterns/TextHelpers.h"

namespace pb {

namespace {

struct StepFamily {
  int BackgroundLevel;
  int LabelOffsetX;
};

StepFamily StepsOf(int family) {
  switch (family) {
    case 16: return {0, 45};
    case 17: return {255, 35};
    default: return {128, 35};
  }
}

int SquareLevel(int family, int c, int r) {
  switch (family) {
    case 16: return 4 * r + c + 1;
    case 17: return 254 - 4 * r - c;
    default: return r < 2 ? 112 + 8 * r + 2 * c : 130 + 8 * (r - 2) + 2 * c;
  }
}

TColor LabelColour(int family, int variant) {
  switch (family) {
    case 16: return 0x808080;
    case 17: return variant == 6 ? 0x000000 : 0x202020;
    default: return variant <= 3 ? 0x202020 : 0xC0C0C0;
  }
}

void DrawSquare(Canvas& fond, int family, int variant, int c, int r) {
  const int x = fond.Width() / 2 - 275 + 150 * c, y = fond.Height() / 2 - 275 + 150 * r;
  const int level = SquareLevel(family, c, r);
  fond.Brush.Color = LevelColour(variant, level);
  fond.FillRect(x, y, x + 100, y + 100);
  fond.Font.Name = "Arial";
  fond.Font.Size = 13;
  fond.Font.Color = LabelColour(family, variant);
  fond.Font.Bold = true;
  fond.Font.Antialiased = false;
  MakeFontAntialiased(fond);
  fond.TextOut(x + StepsOf(family).LabelOffsetX, y + 38, std::to_string(level));
}

}  // namespace

void DrawLevelSteps(Canvas& fond, int family, int variant) {
  if (family < 16 || family > 18) return;
  fond.Brush.Style = BrushStyle::Solid;
  fond.Pen = TPen{clBlack, 1, PenStyle::Solid};
  fond.Brush.Color = LevelColour(variant, StepsOf(family).BackgroundLevel);
  fond.Rectangle(0, 0, fond.Width(), fond.Height());
  // Family 18 paints its two upper rows before its two lower ones; the others go by columns.
  const int passes = family == 18 ? 2 : 1, rowsPerPass = 4 / passes;
  for (int pass = 0; pass < passes; ++pass)
    for (int c = 0; c < 4; ++c)
      for (int r = pass * rowsPerPass; r < (pass + 1) * rowsPerPass; ++r)
        DrawSquare(fond, family, variant, c, r);
}

}  // namespace pb
