// Plain pixel copies between 32-bit pixel arrays (bitmaps or a window's own pixels),
// clipped, with an optional colour key.
#pragma once
#include <cstdint>
#include <optional>

#include "toolkit/raster/Bitmap.h"

namespace pb {

// Rows of 0x00RRGGBB words that belong to someone else (a bitmap, a window surface).
struct PixelView {
  std::uint32_t* Data = nullptr;
  int Width = 0, Height = 0;
  int Stride = 0;  // words from one row to the next
  PixelView() = default;
  PixelView(std::uint32_t* data, int width, int height, int stride)
      : Data(data), Width(width), Height(height), Stride(stride) {}
  PixelView(Bitmap& b) : Data(b.Data()), Width(b.Width()), Height(b.Height()), Stride(b.Width()) {}
  Rect Bounds() const { return {0, 0, Width, Height}; }
  std::uint32_t* Row(int y) const { return Data + std::size_t(y) * Stride; }
};

// Copies into dst every pixel of area (dst coordinates, clipped to dst) from src, whose
// top-left lies at srcOrigin in dst coordinates. Pixels outside src, and pixels equal to
// key when one is given, are left as they are.
void Blit(const Bitmap& src, Point srcOrigin, PixelView dst, const Rect& area,
          std::optional<std::uint32_t> key = std::nullopt);

// Fills area (clipped to dst) with colour.
void FillPixels(PixelView dst, const Rect& area, TColor colour);

}  // namespace pb
