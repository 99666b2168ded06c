// The interface at a whole desktop scale: a tree of controls laid out at one scale is laid out
// again at another, every measure multiplied, text in proportionally larger fonts, pictures
// scaled by whole pixels.
#pragma once
#include "toolkit/raster/Bitmap.h"
#include "toolkit/ui/Control.h"

namespace pb {

// Rescales root and its descendants from scale `from` to scale `to` (both whole, at least 1):
// bounds, label fonts, image pictures (shown stretched, nearest pixel) and round-button glyphs.
void RescaleControls(Control& root, int from, int to);

// A picture drawn at scale `from` as drawn at scale `to`, pixel (x, y) taken from
// (x * from / to, y * from / to): exact both ways for pictures scaled up by whole pixels.
Bitmap Rescaled(const Bitmap& picture, int from, int to);

}  // namespace pb
