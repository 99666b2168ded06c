// Text set-up and sample text shared by the labelled patterns.
#pragma once
#include <string>

#include "toolkit/raster/Canvas.h"

namespace pb {

// Switches the canvas font to anti-aliased output; name, size, style and colour stay as set.
void MakeFontAntialiased(Canvas& canvas);

// The font tests' line of text: the printable ASCII characters from 0x21 to 0x7E without the
// double quote and the apostrophe, twice, then the first 59 of them again (243 characters).
const std::string& SampleText();

}  // namespace pb
