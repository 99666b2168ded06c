// Smooth doubling of a picture: the pixels of the bilinear filter at a scale of exactly two, in
// one banded pass that writes the unused byte as zero (internal to the canvas's copies).
#pragma once
#include "toolkit/raster/Bitmap.h"

namespace pb {

// Draws srcRect of src (inside src) enlarged twice onto dest, where it covers dest.Left, dest.Top
// to dest.Left + 2 * width, dest.Top + 2 * height; only region (inside that rectangle and inside
// target) is written. Edge pixels of srcRect repeat outward, as the bilinear filter pads them.
void Enlarge2x(Bitmap& target, const Rect& region, const Rect& dest, const Bitmap& src,
               const Rect& srcRect);

}  // namespace pb
