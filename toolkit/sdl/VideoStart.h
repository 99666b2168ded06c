// Starting SDL's video subsystem the one way every part of the program does it.
#pragma once
#include <string>

namespace pb {

// Starts the video subsystem: native Wayland in a Wayland session (SDL would take XWayland,
// whose scaled windows are blurred and not full screen everywhere), else X11. The user's own
// SDL_VIDEODRIVER wins. SDL falls back to drivers that show nothing (offscreen, dummy) when no
// display answers; those count only when SDL_VIDEODRIVER names them. Otherwise false, with
// "no display found (tried ...)" in error, naming each driver tried and why it failed.
bool StartVideo(std::string& error);

}  // namespace pb
