// Fonts of the program's labels, given by character height in pixels.
#pragma once
#include <string>

#include "toolkit/text/Font.h"

namespace pb {

// A font whose em height is `pixels` on every screen: points at 72 DPI are pixels.
inline TFont PixelFont(const std::string& name, int pixels, bool bold, TColor colour) {
  TFont f;
  f.Name = name;
  f.Size = pixels;
  f.PixelsPerInch = 72;
  f.Bold = bold;
  f.Color = colour;
  return f;
}

}  // namespace pb
