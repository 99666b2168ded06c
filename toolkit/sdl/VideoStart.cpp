// Starting SDL's video subsystem with native Wayland preferred.
#include "toolkit/sdl/VideoStart.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace pb {

bool StartVideo(std::string& error) {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* session = std::getenv("XDG_SESSION_TYPE");
  bool waylandSession = (wayland && *wayland) || (session && std::strcmp(session, "wayland") == 0);
  if (waylandSession) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "wayland,x11", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  error = SDL_GetError();
  return false;
}

}  // namespace pb
