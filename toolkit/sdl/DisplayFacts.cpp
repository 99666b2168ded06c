// Display facts from SDL's desktop display mode.
#include "toolkit/display/DisplayFacts.h"

#include <SDL.h>

#include "toolkit/display/Monitors.h"
#include "toolkit/sdl/DesktopScale.h"
#include "toolkit/sdl/VideoStart.h"

#ifdef _WIN32
#include <windows.h>

#include "toolkit/base/WideText.h"
#endif

namespace pb {

namespace {

// Windows names its outputs by display device (\\.\DISPLAY1): the one that shows the point
// (x, y) of the desktop. Elsewhere the windowing system's output names are used.
std::string DisplayDeviceAt([[maybe_unused]] int x, [[maybe_unused]] int y) {
#ifdef _WIN32
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  HMONITOR monitor = MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONULL);
  if (monitor && GetMonitorInfoW(monitor, &info)) return Utf8FromWide(info.szDevice);
#endif
  return "";
}

}  // namespace

DisplayFacts QueryDisplayFacts(int display) {
  DisplayFacts facts;
  bool started = false;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (!StartVideo(facts.Error)) return facts;
    started = true;
  }
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
    facts.Available = true;
    facts.Width = mode.w;
    facts.Height = mode.h;
    facts.BitsPerPixel = int(SDL_BITSPERPIXEL(mode.format));
    // SDL reports 24 for the 32-bit XRGB formats' colour bits; a 32-bit framebuffer counts as 32.
    if (SDL_BYTESPERPIXEL(mode.format) == 4) facts.BitsPerPixel = 32;
    facts.RefreshHz = mode.refresh_rate;
    // Logical, not physical: the desktop's scale decides how big the program's text is.
    const DesktopScale scale = DesktopScaleOf(display);
    facts.LogicalDpi = scale.Dpi;
    facts.Resampled = scale.Resampled;
    std::vector<MonitorFacts> monitors = ListMonitors();
    if (std::size_t(display) < monitors.size()) {
      const MonitorFacts& m = monitors[display];
      facts.Width = m.Width, facts.Height = m.Height;  // pixels, also on a scaled desktop
      if (m.NameIsConnector) facts.OutputName = m.Name, facts.Edid = m.Edid;
    }
    // Where outputs have no connector names (Windows), the display device showing the
    // display's centre names it.
    SDL_Rect bounds{};
    if (facts.OutputName.empty() && SDL_GetDisplayBounds(display, &bounds) == 0)
      facts.OutputName = DisplayDeviceAt(bounds.x + bounds.w / 2, bounds.y + bounds.h / 2);
  } else {
    facts.Error = SDL_GetError();
  }
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return facts;
}

}  // namespace pb
