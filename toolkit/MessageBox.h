// Modal message boxes centred on the screen, usable before the window opens.
#pragma once
#include <string>

namespace pb {

// An error box with an OK button; returns when it is dismissed. Falls back to one line on
// standard error when no box can be shown.
void ShowErrorBox(const std::string& title, const std::string& text);

// A question with Yes and No buttons (Enter answers Yes, Escape No). True only for Yes;
// a box that cannot be shown counts as No.
bool AskYesNo(const std::string& title, const std::string& text);

}  // namespace pb
