// SDL's displays with the connector names and EDIDs the windowing system tells.
#include <SDL.h>

#include <cstring>

#include "toolkit/display/Monitors.h"
#include "toolkit/sdl/PlatformOutputs.h"
#include "toolkit/sdl/VideoStart.h"

namespace pb {

namespace {

// The platform output at the display's position (and size, where both are in pixels); on
// Wayland a scaled output's mode is in pixels while SDL's bounds are in points.
const PlatformOutput* OutputAt(const std::vector<PlatformOutput>& outputs, const SDL_Rect& b,
                               bool sizeMatters) {
  for (const PlatformOutput& o : outputs)
    if (o.X == b.x && o.Y == b.y && (!sizeMatters || (o.Width == b.w && o.Height == b.h)))
      return &o;
  return nullptr;
}

std::vector<PlatformOutput> CurrentPlatformOutputs(bool& wayland) {
  const char* driver = SDL_GetCurrentVideoDriver();
  wayland = driver && std::strcmp(driver, "wayland") == 0;
  if (wayland) return WaylandOutputs();
  if (driver && std::strcmp(driver, "x11") == 0) return X11Outputs();
  return {};
}

}  // namespace

std::vector<MonitorFacts> ListMonitors() {
  std::vector<MonitorFacts> monitors;
  bool started = false;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    std::string error;
    if (!StartVideo(error)) return monitors;
    started = true;
  }
  bool wayland = false;
  std::vector<PlatformOutput> outputs = CurrentPlatformOutputs(wayland);
  int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    MonitorFacts m;
    m.Index = i;
    m.Primary = i == 0;  // SDL lists the primary display first
    SDL_Rect b{0, 0, 0, 0};
    SDL_GetDisplayBounds(i, &b);
    m.X = b.x, m.Y = b.y, m.Width = b.w, m.Height = b.h;
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(i, &mode) == 0) {
      m.Width = mode.w, m.Height = mode.h;  // pixels, also on a scaled desktop
      m.RefreshHz = mode.refresh_rate;
    }
    const PlatformOutput* o = OutputAt(outputs, b, !wayland);
    // Without positions to tell them apart, outputs and displays come in the same order.
    if (!o && outputs.size() == std::size_t(count)) o = &outputs[i];
    // A scaled Wayland output's mode is in pixels, SDL's in points.
    if (o && o->Width > 0 && o->Height > 0) m.Width = o->Width, m.Height = o->Height;
    if (o && !o->Name.empty()) {
      m.Name = o->Name;
      m.NameIsConnector = true;
      m.Edid = o->Edid;
    } else if (const char* name = SDL_GetDisplayName(i)) {
      m.Name = name;
    }
    monitors.push_back(std::move(m));
  }
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return monitors;
}

}  // namespace pb
