// What each pixel of the pixel-structure tests must be, as rules of the pixel's coordinates.
#pragma once
#include "toolkit/base/Colour.h"

namespace pb::test {

// Full colour of each variant: white, magenta, yellow, cyan, red, green, blue.
inline TColor FullHue(int variant) {
  static constexpr TColor kHue[7] = {0xFFFFFF, 0xFF00FF, 0x00FFFF, 0xFFFF00,
                                     0x0000FF, 0x00FF00, 0xFF0000};
  return kHue[variant];
}

inline TColor LitOrBlack(bool lit, int variant) { return lit ? FullHue(variant) : clBlack; }

// Family 22's checkerboards: 50% gray on black, and 50% green against 50% magenta.
inline TColor PixelPairRule(int variant, int x, int y) {
  constexpr TColor gray = 0x808080, green = 0x008000, magenta = 0x800080;
  switch (variant) {
    case 0: return 0xFFFFFF;
    case 1: return 0x000000;
    case 2: return ((x / 2) + (y / 2)) % 2 == 0 ? gray : clBlack;
    case 3: return ((x / 2) + y) % 2 == 0 ? gray : clBlack;
    case 4: return (x + (y / 2)) % 2 == 1 ? gray : clBlack;
    case 5: return (x + (y / 2)) % 2 == 0 ? green : magenta;
    default: return ((x / 2) + y) % 2 == 0 ? green : magenta;
  }
}

// Screen pixel (x, y) of test (family, variant) for families 2 to 6 and 22 on a screen W wide;
// also the pixel (x, y) of every tile that is the thumbnail of such a test.
inline TColor PixelStructureRule(int family, int variant, int x, int y, int W) {
  switch (family) {
    case 2: return variant == 0 ? 0x808080 : FullHue(variant);
    case 3: return LitOrBlack((x + y) % 2 == 1, variant);
    case 4: return LitOrBlack(x % 2 == (variant < 4 ? 0 : 1), variant);
    case 5: return LitOrBlack(x % 2 == 1 && y % 2 == 1, variant);
    // Two-pixel lines are drawn on x = 1, 5, 9, ... while x < W, each lighting x - 1 and x: on a
    // screen 4k + 1 wide the last column, 4k, has no line.
    case 6: return LitOrBlack(x % 4 == 1 || (x % 4 == 0 && x + 1 < W), variant);
    default: return PixelPairRule(variant, x, y);
  }
}

}  // namespace pb::test
