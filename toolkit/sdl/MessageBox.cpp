// Modal message boxes through SDL, with a standard-error fallback when none can be shown.
#include "toolkit/MessageBox.h"

#include <SDL.h>

#include <cstdio>

#include "toolkit/sdl/MessageBoxParent.h"

namespace pb {

namespace {

// The program's window, once open, so that boxes stay above it and centre on it.
SDL_Window* parentWindow = nullptr;

// Returns the id of the button pressed, or -1 when no box could be shown.
int ShowBox(Uint32 flags, const std::string& title, const std::string& text,
            const SDL_MessageBoxButtonData* buttons, int count) {
  SDL_MessageBoxData data{};
  data.flags = flags | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  data.window = parentWindow;
  data.title = title.c_str();
  data.message = text.c_str();
  data.numbuttons = count;
  data.buttons = buttons;
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return -1;
  return pressed;
}

}  // namespace

void SetMessageBoxParent(SDL_Window* window) { parentWindow = window; }

void ShowErrorBox(const std::string& title, const std::string& text) {
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1,
       "OK"}};
  if (ShowBox(SDL_MESSAGEBOX_ERROR, title, text, ok, 1) < 0)
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

bool AskYesNo(const std::string& title, const std::string& text) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"}};
  int pressed = ShowBox(SDL_MESSAGEBOX_WARNING, title, text, buttons, 2);
  if (pressed < 0) std::fprintf(stderr, "%s: %s (no answer possible: No)\n", title.c_str(), text.c_str());
  return pressed == 1;
}

}  // namespace pb
