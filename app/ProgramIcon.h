// The program's window icon, drawn in code after the installed icon's design.
#pragma once
#include "toolkit/base/Colour.h"
#include "toolkit/raster/Bitmap.h"

namespace pb {

// The colour of the icon's transparent pixels.
constexpr TColor kIconTransparent = Rgb(1, 2, 3);

// A 64 x 64 monitor showing colour bars over a checkerboard and a blue field.
Bitmap ProgramIcon();

}  // namespace pb
