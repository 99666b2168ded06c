// Drawing of patterns whose columns are uniform over a band of rows: the pattern is drawn once
// on a short strip and copied down, giving the same pixels without writing the screen column by
// column (which touches a new cache line at every pixel).
#pragma once
#include <functional>

#include "toolkit/raster/Canvas.h"

namespace pb {

// Runs drawStrip on a fresh canvas as wide as the band (columns left .. right-1 of fond, at its
// own x = 0) and a few rows high; drawStrip must paint every column uniformly over the strip's
// full height. Then copies the strip into rows top .. bottom-1 of the band. Empty bands do nothing.
void RepeatRows(Canvas& fond, const Rect& band,
                const std::function<void(Canvas& strip)>& drawStrip);

// Copies strip down rows top .. bottom-1 of canvas with its left column at left, a copy at
// every multiple of pitch below top (a lower copy covers the one above where they overlap; rows
// between copies are left alone), clipped to the canvas. Runs in bands of rows on all cores.
void RepeatDown(Canvas& canvas, const Bitmap& strip, int left, int top, int bottom, int pitch);

}  // namespace pb
