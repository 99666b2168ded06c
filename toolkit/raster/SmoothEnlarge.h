// Smooth enlargement by a whole power of two: the pixels of the bilinear filter at a scale of
// exactly 2, 4 or 8, in one banded pass that writes the unused byte as zero (internal to the
// canvas's copies).
#pragma once
#include "toolkit/raster/Bitmap.h"

namespace pb {

// Whether SmoothEnlarge takes factor: 2, 4 or 8.
bool SmoothEnlargeFactor(long long factor);

// Draws srcRect of src (inside src) enlarged factor times onto dest, where it covers dest.Left,
// dest.Top to dest.Left + factor * width, dest.Top + factor * height; only region (inside that
// rectangle and inside target) is written. Edge pixels of srcRect repeat outward, as the
// bilinear filter pads them. factor is one SmoothEnlargeFactor takes.
void SmoothEnlarge(Bitmap& target, const Rect& region, const Rect& dest, const Bitmap& src,
                   const Rect& srcRect, int factor);

// Whether 32-byte vectors are used where the processor has them (the default); off, the 16-byte
// ones every x86-64 processor has do all the work. For tests that compare the two.
void SetSmoothEnlargeWide(bool wide);

}  // namespace pb
