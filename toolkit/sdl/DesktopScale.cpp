// Logical DPI from the desktop: on X11 the Xft.dpi resource that desktops set when they scale.
#include "toolkit/sdl/DesktopScale.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "toolkit/sdl/PlatformOutputs.h"

#ifdef HAVE_X11_RESOURCES
#include <X11/Xlib.h>
#endif

namespace pb {

// Picks a display's logical DPI by the video driver SDL is running: the X server's resource text,
// or a Wayland output's pixels set against its width on the desktop. The helpers give 0 for an
// unknown scale, and DesktopScaleOf alone turns that into 96. SDL's video must be running before
// that call, since without a driver name the answer is 96.
int XftDpiFromResources(const std::string& resources) {
  std::istringstream lines(resources);
  std::string line;
  while (std::getline(lines, line)) {
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    if (name != "Xft.dpi" && name != "Xft*dpi") continue;
    const char* value = line.c_str() + colon + 1;
    char* end = nullptr;
    double dpi = std::strtod(value, &end);
    // The first matching line decides, even with a bad value. The negated test also catches NaN.
    if (end == value || !(dpi > 0) || dpi > 10000) return 0;
    return int(std::lround(dpi));
  }
  return 0;
}

namespace {

int X11Dpi() {
#ifdef HAVE_X11_RESOURCES
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  // The string belongs to the display connection, so it is parsed before the connection closes.
  const char* resources = XResourceManagerString(display);
  int dpi = resources ? XftDpiFromResources(resources) : 0;
  XCloseDisplay(display);
  return dpi;
#else
  return 0;
#endif
}

// The scale of the Wayland output at the display's position, else of the display's number.
DesktopScale WaylandScale(int display) {
  std::vector<PlatformOutput> outputs = WaylandOutputs();
  SDL_Rect b{0, 0, 0, 0};
  SDL_GetDisplayBounds(display, &b);
  for (const PlatformOutput& o : outputs)
    if (o.X == b.x && o.Y == b.y) return WaylandOutputScale(o.Width, b.w, o.Scale);
  if (std::size_t(display) < outputs.size()) return {96 * outputs[display].Scale, false};
  return {0, false};
}

}  // namespace

DesktopScale WaylandOutputScale(int modePixels, int desktopPoints, int wholeFactor) {
  wholeFactor = std::max(wholeFactor, 1);
  if (modePixels <= 0 || desktopPoints <= 0 || desktopPoints * wholeFactor == modePixels)
    return {96 * wholeFactor, false};
  // Rounded to nearest, in 64 bits: 2560 pixels on 2048 points give (245760 + 1024) / 2048 = 120,
  // and 120 % 96 = 24 marks it resampled.
  const int dpi = int((96LL * modePixels + desktopPoints / 2) / desktopPoints);
  return {dpi, dpi % 96 != 0};
}

DesktopScale DesktopScaleOf(int display) {
  const char* driver = SDL_GetCurrentVideoDriver();
  DesktopScale scale{0, false};
  if (driver && std::strcmp(driver, "x11") == 0) scale.Dpi = X11Dpi();
  if (driver && std::strcmp(driver, "wayland") == 0) scale = WaylandScale(display);
  if (scale.Dpi <= 0) scale = {96, false};
  return scale;
}

}  // namespace pb
