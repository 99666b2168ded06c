// Family 9: nineteen labelled patches on a one-pixel checkerboard of black and full colour.
#include <charconv>
#include <cmath>
#include <cstring>

#include "patterns/Gamma.h"
#include "patterns/Patterns.h"
#include "patterns/TextHelpers.h"
#include "patterns/Tiles.h"

namespace pb {

namespace {

// Read with a point whatever the locale says.
long double ParseGamma(const char* text) {
  long double value = 0;
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

// Near-black labels on the four bright hues, near-white on red, green and blue.
TColor GammaLabelColour(int variant) { return variant <= 3 ? 0x101010 : 0xF0F0F0; }

}  // namespace

GammaLevelTable ComputeGammaLevels() {
  GammaLevelTable levels{};
  for (int i = 0; i < kGammaCount; ++i) {
    long double g = ParseGamma(GammaValues[i]);
    levels[i] = std::uint16_t(std::llround(255.0L * std::exp(std::log(0.5L) / g)));
  }
  return levels;
}

const GammaLevelTable& GammaLevels() {
  static const GammaLevelTable levels = ComputeGammaLevels();
  return levels;
}

void DrawGammaTest(Canvas& fond, int variant) {
  if (variant < 0 || variant > 6) return;
  const int W = fond.Width(), H = fond.Height();
  TilePicture(fond, MoireTile(variant), kTileSize);
  fond.Brush.Style = BrushStyle::Solid;
  fond.Font.Name = "Arial";
  fond.Font.Size = 13;
  fond.Font.Bold = true;
  fond.Font.Color = GammaLabelColour(variant);
  MakeFontAntialiased(fond);
  const int B = H / 39;
  for (int n = 1; n <= kGammaCount; ++n) {
    fond.Brush.Color = LevelColour(variant, GammaLevels()[n - 1]);
    fond.FillRect(20, (2 * n - 1) * B, W - 20, 2 * n * B);
    fond.TextOut(W / 2 - 12, (2 * n - 1) * B + (B - 12) / 2 - 3, GammaValues[n - 1]);
  }
}

}  // namespace pb
