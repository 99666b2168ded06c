// The pictures the tests show, made from the built-in assets on first use and kept for the run.
#pragma once
#include <span>
#include <string_view>

#include "toolkit/raster/Bitmap.h"

namespace pb {

// The 1920 x 1080 photograph of family 24's variant (0 to 6).
const Bitmap& TestPhoto(int variant);
// The JPEG asset called name, decoded on first use and kept for the run.
const Bitmap& AssetPicture(std::string_view name);

// A photograph is empty when its asset is missing or damaged; the reason has then been written
// to standard error, once.

// Decodes the JPEG bytes of the asset called name. On failure writes one line naming the asset
// and the reason to standard error and returns an empty bitmap.
Bitmap LoadPicture(std::string_view name, std::span<const unsigned char> bytes);

}  // namespace pb
