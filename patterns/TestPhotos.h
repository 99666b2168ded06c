// Family 24: a 1920 x 1080 photograph, pixel for pixel on screens no larger than it, otherwise
// scaled to fit between black bars.
#pragma once
#include "toolkit/raster/Canvas.h"

namespace pb {

constexpr int kPhotoWidth = 1920, kPhotoHeight = 1080;

// Where a screen larger than the photograph shows it: full height with bars left and right
// when the screen is at least 16:9, else full width with bars above and below.
Rect FittedPhotoRect(int screenWidth, int screenHeight);

// Draws photo as family 24 does on the whole canvas; an empty photo (one that could not be
// decoded) leaves the screen black.
void DrawPhoto(Canvas& fond, const Bitmap& photo);

}  // namespace pb
