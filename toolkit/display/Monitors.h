// The monitors of the desktop. The program holds them by index, as the windowing system
// orders them (0 upward); people see them numbered from 1, as desktops number them.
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

// The number people see for a monitor's index, and back.
inline int MonitorNumber(int index) { return index + 1; }
// The index of a monitor number given as text ("1" upward, at most 4 digits); false when the
// text is no such number.
bool ParseMonitorNumber(const std::string& text, int& index);

// One line of --list-monitors: "1  DP-1  1920x1080  60 Hz  primary", fields apart by tabs, the
// name as the window system gives it made printable.
std::string MonitorLine(const MonitorFacts& monitor);

}  // namespace pb
