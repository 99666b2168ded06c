// Font description carried by a canvas: face name, size in points, style and colour.
#pragma once
#include <string>

#include "toolkit/base/Colour.h"

namespace pb {

struct TFont {
  std::string Name = "Tahoma";
  int Size = 8;  // points at the logical DPI
  bool Bold = false;
  TColor Color = clBlack;
  bool Antialiased = false;  // grey-scale anti-aliased output when true
  int PixelsPerInch = 96;    // logical DPI the size is converted at
};

}  // namespace pb
