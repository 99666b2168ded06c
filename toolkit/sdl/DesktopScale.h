// The desktop's logical resolution: 96 dots per inch times its scale factor.
#pragma once
#include <string>

namespace pb {

struct DesktopScale {
  int Dpi = 96;            // logical DPI: 96 times the scale
  bool Resampled = false;  // the compositor resamples the window's pixels (a fractional scale)
};

// The desktop scale of a display (0 is the primary); 96 DPI when the desktop sets no scale. On
// X11 the desktop's Xft.dpi, on Wayland the output's scale.
DesktopScale DesktopScaleOf(int display = 0);

// A Wayland output's scale from its mode's width in pixels, its width on the desktop in points
// and the whole scale factor it announces: a fractional scale shows as points that are not
// the pixels divided by the whole factor. Unknown widths (0) give the whole factor.
DesktopScale WaylandOutputScale(int modePixels, int desktopPoints, int wholeFactor);

// The Xft.dpi value of an X resource database text, rounded; 0 when it holds none.
int XftDpiFromResources(const std::string& resources);

}  // namespace pb
