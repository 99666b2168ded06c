// Opening addresses through SDL, which hands them to the desktop without a shell command line.
#include "toolkit/Shell.h"

#include <SDL.h>

namespace pb {

bool OpenUrl(const std::string& url) {
  if (url.empty()) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace pb
