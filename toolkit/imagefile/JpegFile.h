// JPEG decoding from memory into a Bitmap, checked: damaged data is an error, never a crash.
#pragma once
#include <span>
#include <string>

#include "toolkit/raster/Bitmap.h"

namespace pb {

// Decodes a baseline or progressive JPEG (colour or grey) into bitmap. Returns false, sets error
// and leaves bitmap untouched when the data is not a whole, undamaged JPEG: libjpeg's warnings
// about corrupt or missing data count as failures too, since it would otherwise fill the gaps
// with made-up pixels.
bool DecodeJpeg(std::span<const unsigned char> data, Bitmap& bitmap, std::string& error);

}  // namespace pb
