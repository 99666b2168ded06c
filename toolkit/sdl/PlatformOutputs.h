// The desktop's outputs as the windowing system itself names them (XRandR, Wayland), to give
// SDL's displays their connector names and EDIDs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pb {

struct PlatformOutput {
  std::string Name;  // DP-1, HDMI-A-1, ...
  int X = 0, Y = 0, Width = 0, Height = 0;
  int Scale = 1;                   // the compositor's whole scale factor (Wayland)
  std::vector<std::uint8_t> Edid;  // XRandR's EDID property; empty on Wayland
};

// The active outputs of the X server named by DISPLAY; empty when there is none or no XRandR.
std::vector<PlatformOutput> X11Outputs();
// The outputs of the Wayland compositor named by WAYLAND_DISPLAY; empty when there is none.
std::vector<PlatformOutput> WaylandOutputs();

}  // namespace pb
