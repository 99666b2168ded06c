// The system's message box through SDL (or, where SDL's cannot show, a plain one on X11), for
// the time before or without the window, and the standard-error copy of every message.
#include "toolkit/ui/MessageBox.h"

#include <SDL.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "toolkit/base/Diagnostics.h"
#include "toolkit/sdl/X11MessageBox.h"

namespace pb {

namespace {

// The lines a signal during the system's box writes, made before the box opens: the handler
// may only write and end.
char signalLines[2][256];
std::size_t signalLengths[2];

void EndBySignal(int signal) {
  const int k = signal == SIGINT ? 0 : 1;
  if (write(STDERR_FILENO, signalLines[k], signalLengths[k]) < 0) {}
  _exit(128 + signal);
}

void EndBoxOnSignals(const std::string& title) {
  const int signals[2] = {SIGINT, SIGTERM};
  for (int k = 0; k < 2; ++k) {
    std::string line = title + ": " + SignalEndText(signals[k]) + "\n";
    signalLengths[k] = line.copy(signalLines[k], sizeof signalLines[k]);
    std::signal(signals[k], EndBySignal);
  }
}

}  // namespace

std::string SignalEndText(int signal) {
  if (signal == SIGINT) return "ended by signal SIGINT";
  if (signal == SIGTERM) return "ended by signal SIGTERM";
  return "ended by signal " + std::to_string(signal);
}

void PrintMessage(const std::string& title, const std::string& text) {
  std::string line = PrintableText(title + ": " + text, true);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

DialogResult SystemMessageBox(const std::string& title, const std::string& text,
                              DialogButtons buttons) {
  // clang-format off
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
       int(DialogResult::Ok), "OK"}};
  // clang-format on
  // clang-format off
  const SDL_MessageBoxButtonData yesNo[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, int(DialogResult::Yes), "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(DialogResult::No), "No"}};
  // clang-format on
  bool question = buttons == DialogButtons::YesNo;
  SDL_MessageBoxData data{};
  data.flags = (question ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR) |
               SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  data.title = title.c_str();
  data.message = text.c_str();
  data.numbuttons = question ? 2 : 1;
  data.buttons = question ? yesNo : ok;
  // The system's box runs a loop of its own that never hears of a quit request: an interrupt
  // or a termination signal ends the process here, said as at any other end by a signal.
  EndBoxOnSignals(title);
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) == 0 && pressed >= 0) return DialogResult(pressed);
  // SDL's box on X11 needs core fonts that a server may lack (Xvfb has only "fixed").
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) != "x11") return DialogResult::None;
  pressed = X11MessageBox(
      title, text,
      question ? std::vector<std::string>{"Yes", "No"} : std::vector<std::string>{"OK"},
      question ? 1 : 0);
  if (pressed < 0) return DialogResult::None;
  if (!question) return DialogResult::Ok;
  return pressed == 0 ? DialogResult::Yes : DialogResult::No;
}

void ShowErrorBox(const std::string& title, const std::string& text) {
  PrintMessage(title, text);
  SystemMessageBox(title, text, DialogButtons::Ok);
}

}  // namespace pb
