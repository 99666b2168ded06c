// The system's message box through SDL (or, where SDL's cannot show, a plain one on X11), for
// the time before or without the window, and the standard-error copy of every message.
#include "toolkit/ui/MessageBox.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>

#include "toolkit/sdl/X11MessageBox.h"

namespace pb {

void PrintMessage(const std::string& title, const std::string& text) {
  std::string line = title + ": ";
  for (unsigned char c : text) line += (c < 0x20 && c != '\n') || c == 0x7F ? '?' : char(c);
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
  // The system's box runs a loop of its own that never hears of a quit request: let an
  // interrupt or a termination signal end the process as it would without SDL.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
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
