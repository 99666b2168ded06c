// Messages outside the window: the system's own box (for errors before the window exists)
// and the copy of every message on standard error.
#pragma once
#include <string>

#include "toolkit/ui/MessageDialog.h"

namespace pb {

// Writes "title: text" as lines on standard error, made printable (its line breaks kept).
void PrintMessage(const std::string& title, const std::string& text);

// What the program says on standard error when SIGINT or SIGTERM ended it: "ended by signal
// SIGTERM". Its exit status is then 128 + the signal's number.
std::string SignalEndText(int signal);

// The system's modal box; None when it cannot be shown (no display, no dialog program). SIGINT
// and SIGTERM while it is open end the process at once, saying so, with status 128 + signal.
DialogResult SystemMessageBox(const std::string& title, const std::string& text,
                              DialogButtons buttons);

// An error before or without the window: on standard error, then in the system's box.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace pb
