// The monitors of the desktop, as the windowing system numbers them (0 is the primary).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pb {

struct MonitorFacts {
  int Index = 0;
  // The output's connector name where the platform tells it (XRandR or Wayland output name,
  // such as DP-1 or HDMI-A-1), else the display's own name.
  std::string Name;
  bool NameIsConnector = false;
  int X = 0, Y = 0, Width = 0, Height = 0;  // desktop coordinates (points on a scaled desktop)
  int RefreshHz = 0;                        // 0 when unknown
  bool Primary = false;
  std::vector<std::uint8_t> Edid;  // as the platform reports it; often empty
};

// Every monitor; empty when no display can be opened. Initialises the video subsystem if it
// is not up, and leaves it as it found it.
std::vector<MonitorFacts> ListMonitors();

// One line of --list-monitors: "0  DP-1  1920x1080  60 Hz  primary", fields apart by tabs, the
// name as the window system gives it made printable.
std::string MonitorLine(const MonitorFacts& monitor);

}  // namespace pb
