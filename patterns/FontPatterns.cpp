// Families 10 and 11: lines of sample text on a half-intensity background of the variant's hue.
#include <algorithm>
#include <vector>

#include "patterns/Patterns.h"
#include "patterns/TextHelpers.h"
#include "toolkit/raster/DrawingBatch.h"

namespace pb {

namespace {

// Where a line of sample text is drawn, and in which font.
struct TextLine {
  int Y;
  TFont Font;
};

// The background colour everywhere but in the lines' cells. TextOut paints each cell (from the
// left edge as wide as the text, as high as the font) in that colour itself, so filling the
// background there first would paint those pixels twice for the same picture.
void FillAroundCells(Canvas& fond, DrawingBatch& batch, int variant,
                     const std::vector<TextLine>& lines) {
  const int W = fond.Width(), H = fond.Height();
  std::vector<int> covered(std::size_t(std::max(H, 0)), 0);  // per row, columns 0 .. covered - 1
  Canvas probe = fond;
  for (const TextLine& line : lines) {
    if (line.Y >= H) continue;  // below the screen: measuring it would only load glyphs
    probe.Font = line.Font;
    const int right = std::min(probe.TextWidth(SampleText()), W);
    const int bottom = std::min(line.Y + probe.TextHeight(SampleText()), H);
    for (int y = std::max(line.Y, 0); y < bottom; ++y) covered[y] = std::max(covered[y], right);
  }
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = LevelColour(variant, 128);
  for (int top = 0, bottom; top < H; top = bottom) {
    for (bottom = top + 1; bottom < H && covered[bottom] == covered[top];) ++bottom;
    batch.FillRect(covered[top], top, W, bottom);
  }
}

// The lines in order on the background, drawn together so that small lines use every core too.
void DrawLines(Canvas& fond, int variant, const std::vector<TextLine>& lines) {
  DrawingBatch batch(fond);
  FillAroundCells(fond, batch, variant, lines);
  for (const TextLine& line : lines) {
    if (line.Y >= fond.Height()) continue;
    fond.Font = line.Font;
    batch.TextOut(0, line.Y, SampleText());
  }
  batch.Draw();
}

void SetArial13(Canvas& fond, bool bold, TColor colour) {
  fond.Font.Name = "Arial";
  fond.Font.Size = 13;
  fond.Font.Bold = bold;
  fond.Font.Color = colour;
  fond.Font.Antialiased = false;
}

// Pixel measures of the layout follow the point sizes: the lines are as far apart at any
// logical DPI, in proportion to their text, as at 96 DPI.
int AtDpi(const Canvas& fond, int pixelsAt96) { return pixelsAt96 * fond.Font.PixelsPerInch / 96; }

}  // namespace

void DrawFontTest(Canvas& fond, int variant) {
  const int H = fond.Height(), pitch = std::max(AtDpi(fond, 20), 1);
  SetArial13(fond, true, clBlack);
  MakeFontAntialiased(fond);
  std::vector<TextLine> lines;
  for (int i = 1; i <= H / pitch - 1; ++i) {
    fond.Font.Color = LevelColour(variant, i * pitch * 255 / H);
    lines.push_back({AtDpi(fond, 20 * i - 10), fond.Font});
  }
  DrawLines(fond, variant, lines);
}

void DrawBwFontTest(Canvas& fond, int variant) {
  const int H = fond.Height(), pitch = std::max(AtDpi(fond, 20), 1);
  SetArial13(fond, false, clBlack);
  std::vector<TextLine> lines;
  int y = -18;  // at 96 DPI
  for (int i = 1; i <= H / pitch - 1; ++i) {
    fond.Font.Size += 1;
    MakeFontAntialiased(fond);
    fond.Font.Color = i % 2 == 1 ? TColor(0x000000) : TColor(0xD0D0D0);
    const int s = fond.Font.Size;
    lines.push_back({AtDpi(fond, s + y + 20), fond.Font});
    y = s + y + 20;
  }
  DrawLines(fond, variant, lines);
}

}  // namespace pb
