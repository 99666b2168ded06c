// Plain pixel copies between bitmaps, clipped, with an optional colour key.
#pragma once
#include <cstdint>
#include <optional>

#include "toolkit/Bitmap.h"

namespace pb {

// Copies into dst every pixel of area (dst coordinates, clipped to dst) from src, whose
// top-left lies at srcOrigin in dst coordinates. Pixels outside src, and pixels equal to
// key when one is given, are left as they are.
void Blit(const Bitmap& src, Point srcOrigin, Bitmap& dst, const Rect& area,
          std::optional<std::uint32_t> key = std::nullopt);

// Fills area (clipped to dst) with colour.
void FillPixels(Bitmap& dst, const Rect& area, TColor colour);

}  // namespace pb
