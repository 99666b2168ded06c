// Family 23: the persistence tests' background bands, colour bars, 16-level steps and the
// four-intensity colour grid. The moving squares are in Persistence.cpp.
#include "patterns/Patterns.h"

namespace pb {

namespace {

// Channels each bar hue lights, as a per-channel multiplier of its intensity: white, yellow,
// cyan, green, magenta, red, blue, black.
constexpr TColor kBarHue[8] = {0x010101, 0x000101, 0x010100, 0x000100,
                               0x010001, 0x000001, 0x010000, 0x000000};
// Channel sets of the 16-level tests' rows or columns: gray, red, green, blue.
constexpr TColor kStepChannels[4] = {0x010101, 0x000001, 0x000100, 0x010000};
// Intensities of the colour grid's rows, top to bottom.
constexpr TColor kGridIntensity[4] = {0xFF, 0xC0, 0x80, 0x40};

void Fill(Canvas& fond, TColor colour, int l, int t, int r, int b) {
  fond.Brush.Color = colour;
  fond.FillRect(l, t, r, b);
}

// A band of the other colour across the middle half, between top and bottom quarters.
void DrawPersistenceBands(Canvas& fond, TColor band, TColor quarters) {
  const int W = fond.Width(), H = fond.Height();
  Fill(fond, band, 0, 0, W, H);
  Fill(fond, quarters, 0, 0, W, H / 4);
  Fill(fond, quarters, 0, 3 * H / 4, W, H);
}

void DrawVerticalBars(Canvas& fond) {
  const int W = fond.Width(), H = fond.Height();
  for (int k = 0; k <= 7; ++k) Fill(fond, kBarHue[k] * 0xFF, k * W / 8, 0, (k + 1) * W / 8, H);
}

void DrawHorizontalBars(Canvas& fond) {
  const int W = fond.Width(), H = fond.Height();
  for (int k = 0; k <= 7; ++k) Fill(fond, kBarHue[k] * 0xFF, 0, k * H / 8, W, (k + 1) * H / 8);
}

TColor StepColour(int set, int n) { return kStepChannels[set] * TColor(16 * n - 1); }

void DrawLevelRows(Canvas& fond) {
  const int W = fond.Width(), H = fond.Height();
  Fill(fond, clBlack, 0, 0, W / 17, H);
  for (int r = 0; r <= 3; ++r)
    for (int n = 1; n <= 16; ++n)
      Fill(fond, StepColour(r, n), n * W / 17, r * H / 4, (n + 1) * W / 17, (r + 1) * H / 4);
}

void DrawLevelColumns(Canvas& fond) {
  const int W = fond.Width(), H = fond.Height();
  Fill(fond, clBlack, 0, 0, W, H / 17);
  // Step by step down the screen: the cells are disjoint, and this walks the frame once.
  for (int n = 1; n <= 16; ++n)
    for (int c = 0; c <= 3; ++c)
      Fill(fond, StepColour(c, n), c * W / 4, n * H / 17, (c + 1) * W / 4, (n + 1) * H / 17);
}

void DrawIntensityGrid(Canvas& fond) {
  const int W = fond.Width(), H = fond.Height();
  for (int r = 0; r <= 3; ++r)
    for (int k = 0; k <= 6; ++k)
      Fill(fond, kBarHue[k] * kGridIntensity[r], k * W / 7, r * H / 4, (k + 1) * W / 7,
           (r + 1) * H / 4);
}

}  // namespace

void DrawPersistenceAndBars(Canvas& fond, int variant) {
  fond.Brush.Style = BrushStyle::Solid;
  switch (variant) {
    case 0: return DrawPersistenceBands(fond, clWhite, clBlack);
    case 1: return DrawPersistenceBands(fond, clBlack, clWhite);
    case 2: return DrawVerticalBars(fond);
    case 3: return DrawHorizontalBars(fond);
    case 4: return DrawLevelRows(fond);
    case 5: return DrawLevelColumns(fond);
    case 6: return DrawIntensityGrid(fond);
    default: return;
  }
}

}  // namespace pb
