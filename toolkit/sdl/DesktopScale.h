// The desktop's logical resolution: 96 dots per inch times its scale factor.
#pragma once
#include <string>

namespace pb {

// The logical DPI of a display (0 is the primary); 96 when the desktop sets no scale. On X11
// the desktop's Xft.dpi, on Wayland 96 times the output's scale.
int DesktopLogicalDpi(int display = 0);

// The Xft.dpi value of an X resource database text, rounded; 0 when it holds none.
int XftDpiFromResources(const std::string& resources);

}  // namespace pb
