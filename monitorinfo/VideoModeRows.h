// The information panel's six rows about the current video mode.
#pragma once
#include <string>
#include <utility>

#include "monitorinfo/InfoRow.h"
#include "toolkit/display/DisplayFacts.h"

namespace pb {

// Width and height divided by their greatest common divisor (1920 x 1080 gives 16 : 9);
// left as they are when the width is not positive.
std::pair<int, int> ReduceAspectRatio(int screenWidth, int screenHeight);

// The six rows for a screen of the given size on the display `facts` describe. When the
// facts are not available (no display), every value reads "N/A".
InfoRows VideoModeRows(const DisplayFacts& facts, int screenWidth, int screenHeight,
                       const std::string& decimalSeparator);

}  // namespace pb
