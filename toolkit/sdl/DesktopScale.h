// The desktop's logical resolution: 96 dots per inch times its scale factor.
#pragma once
#include <string>

namespace pb {

// The logical DPI of the desktop the program runs on; 96 when the desktop sets no scale.
int DesktopLogicalDpi();

// The Xft.dpi value of an X resource database text, rounded; 0 when it holds none.
int XftDpiFromResources(const std::string& resources);

}  // namespace pb
