// Whether a window manager runs on the display, which decides how a full-screen window is made.
#pragma once

namespace pb {

// False only on X11 when no window manager announces itself on the root window; true on other
// video drivers and whenever it cannot be told.
bool WindowManagerRunning();

}  // namespace pb
