// pixman views of bitmaps and transformed composites for the canvas's copies (internal).
#pragma once
#include <pixman.h>

#include <optional>
#include <utility>

#include "toolkit/raster/Bitmap.h"

namespace pb::pixmanview {

// Filtering for a transformed copy: nearest source pixel with nothing outside the source
// (pixels there stay untouched), or a smoothing filter for the given source-per-destination
// scales with the source's edge pixels repeated outward.
struct Sampling {
  bool Smooth = false;
  double ScaleX = 1, ScaleY = 1;
};

// Copies src's part through destToSrc onto region of dest. destToSrc maps a position in region
// (its top-left at 0, 0; pixel centres at i + 0.5) to a position in part. Returns false, having
// drawn nothing, when pixman's 16.16 fixed point cannot hold the transform.
bool CompositeTransformed(Bitmap& dest, const Rect& region, const Bitmap& src, const Rect& part,
                          const pixman_f_transform& destToSrc, const Sampling& sampling);

}  // namespace pb::pixmanview
