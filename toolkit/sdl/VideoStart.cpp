// SDL's video start-up: native Wayland preferred in a Wayland session, no silent fallback to
// an invisible screen, and no messages of the libraries beneath SDL on standard error.
#include "toolkit/sdl/VideoStart.h"

#include <SDL.h>
#include <strings.h>
#ifdef PIXBROOK_HAVE_WAYLAND
#include <wayland-client-core.h>
#endif

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace pb {

namespace {

bool Invisible(const std::string& driver) {
  return strcasecmp(driver.c_str(), "offscreen") == 0 || strcasecmp(driver.c_str(), "dummy") == 0;
}

// Whether SDL_VIDEODRIVER (one name or a comma-separated list) names the driver.
bool AskedFor(const std::string& driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (!asked) return false;
  std::istringstream names(asked);
  std::string name;
  while (std::getline(names, name, ','))
    if (strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
  return false;
}

std::string EnvReason(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return std::string(variable) + " is not set";
  return std::string("nothing answers at ") + variable + "=" + value;
}

// Why a driver that SDL tried could not start, in the user's terms where we know them.
std::string Reason(const std::string& driver, const std::string& sdlError) {
  if (strcasecmp(driver.c_str(), "x11") == 0) return EnvReason("DISPLAY");
  if (strcasecmp(driver.c_str(), "wayland") == 0) return EnvReason("WAYLAND_DISPLAY");
  if (strcasecmp(driver.c_str(), "KMSDRM") == 0) return "no graphics device to use";
  return sdlError.empty() ? "not available" : sdlError;
}

// The drivers SDL tries before `upTo` (all when empty), each with its reason.
std::string Tried(const std::string& upTo, const std::string& sdlError) {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    std::string name = SDL_GetVideoDriver(i);
    if (name == upTo) break;
    if (Invisible(name) || strcasecmp(name.c_str(), "evdev") == 0) continue;
    list += (list.empty() ? "" : "; ") + name + ": " + Reason(name, sdlError);
  }
  return list;
}

#ifdef PIXBROOK_HAVE_WAYLAND
void IgnoreWaylandLog(const char*, va_list) {}
#endif

// The window is borderless and full screen, so it needs no decorations drawn by the client:
// SDL leaves libdecor unloaded, whose plugins report on standard error what they cannot load.
// The Wayland library's own log ("XDG_RUNTIME_DIR is invalid ...") says what the reason this
// program gives already says; SDL loads the same library, so its log is silenced here.
void QuietLibraries() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0", SDL_HINT_DEFAULT);
#ifdef PIXBROOK_HAVE_WAYLAND
  wl_log_set_handler_client(&IgnoreWaylandLog);
#endif
}

}  // namespace

bool StartVideo(std::string& error) {
  QuietLibraries();
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* session = std::getenv("XDG_SESSION_TYPE");
  bool waylandSession = (wayland && *wayland) || (session && std::strcmp(session, "wayland") == 0);
  if (waylandSession)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "wayland,x11", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::string sdlError = SDL_GetError();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    error = asked && *asked ? "no display found (SDL_VIDEODRIVER=" + std::string(asked) + ": " +
                                  Reason(asked, sdlError) + ")"
                            : "no display found (tried " + Tried("", sdlError) + ")";
    return false;
  }
  const char* current = SDL_GetCurrentVideoDriver();
  std::string chosen = current ? current : "";
  if (!Invisible(chosen) || AskedFor(chosen)) return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  error = "no display found (tried " + Tried(chosen, "") + ")";
  return false;
}

}  // namespace pb
