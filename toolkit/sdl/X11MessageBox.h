// A plain message box drawn with the X server's own means, for when SDL's box cannot be shown
// (SDL's needs core fonts a server may lack) and the program's window cannot open (a display
// of too few colours): black on white and the "fixed" font, which every X server has, so it
// shows at any depth.
#pragma once
#include <string>
#include <vector>

namespace pb {

// Shows text under title with the buttons, left to right, the first focused, and waits for an
// answer: Return or Space presses the focused button, Tab and the arrow keys move the focus,
// a click presses a button, Escape or closing the box answers escapeButton. The pressed
// button's index; -1 when no box can be shown (no X display, or built without X11).
int X11MessageBox(const std::string& title, const std::string& text,
                  const std::vector<std::string>& buttons, int escapeButton);

}  // namespace pb
