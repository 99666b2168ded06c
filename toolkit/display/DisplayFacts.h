// Facts about a display that the program checks and reports.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pb {

struct DisplayFacts {
  bool Available = false;  // false when no display could be opened
  std::string Error;       // why, when not available
  int Width = 0;           // native pixels of the primary display
  int Height = 0;
  int BitsPerPixel = 0;
  int RefreshHz = 0;       // 0 when unknown
  int LogicalDpi = 96;     // 96 x the desktop's scale factor
  bool Resampled = false;  // the desktop resamples the window's pixels (a fractional scale)
  int PixelAspectX = 1;    // pixel aspect ratio (square pixels on every current system)
  int PixelAspectY = 1;
  std::string OutputName;          // connector name where the windowing system tells it, else the
                                   // system's display device (Windows: \\.\DISPLAY1)
  std::vector<std::uint8_t> Edid;  // as the windowing system reports it; often empty
};

// Queries a display (0, the primary, by default). Needs no window; initialises the video
// subsystem if it is not up.
DisplayFacts QueryDisplayFacts(int display = 0);

}  // namespace pb
