// Starting SDL's video subsystem the one way every part of the program does it.
#pragma once
#include <string>

namespace pb {

// Starts the video subsystem: native Wayland in a Wayland session (SDL would take XWayland,
// whose scaled windows are blurred and not full screen everywhere), else X11. The user's own
// SDL_VIDEODRIVER wins. False, with SDL's reason, when no display can be opened.
bool StartVideo(std::string& error);

}  // namespace pb
