// Starting SDL's video on a display the user can see.
#pragma once
#include <string>

namespace pb {

// Starts the video subsystem. SDL falls back to drivers that show nothing (offscreen, dummy)
// when no display answers; those count only when SDL_VIDEODRIVER names them. Otherwise false,
// with "no display found (tried ...)" in error, naming each driver tried and why it failed.
bool StartVideo(std::string& error);

}  // namespace pb
