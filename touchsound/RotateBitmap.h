// A picture turned about its centre, by a parallelogram copy onto a background.
#pragma once
#include "toolkit/raster/Bitmap.h"

namespace pb {

// A bitmap of source's size filled with background, with source turned by angle radians
// about its centre (clockwise on screen for a positive angle); corners that leave the
// bitmap are cut off.
Bitmap RotateBitmap(const Bitmap& source, TColor background, float angle);

}  // namespace pb
