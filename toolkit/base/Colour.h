// Colour values as the program passes them around: 0x00BBGGRR (red in the low byte).
#pragma once
#include <cstdint>

namespace pb {

using TColor = std::uint32_t;

constexpr TColor Rgb(int r, int g, int b) {
  return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }

// Bitmaps store pixels as 0x00RRGGBB words (pixman's x8r8g8b8, SDL's XRGB8888).
constexpr std::uint32_t ToPixel(TColor c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr TColor FromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

}  // namespace pb
