// SDL scancodes and keycodes to the toolkit's key codes.
#include "toolkit/sdl/KeyMap.h"

#include <SDL.h>

#include <utility>

namespace pb {

namespace {

// clang-format off
constexpr std::pair<SDL_Scancode, Key> kByPosition[] = {
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Enter},        {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_LSHIFT, Key::Shift},        {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},       {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt},            {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_PAUSE, Key::Pause},         {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_ESCAPE, Key::Escape},       {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},       {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_END, Key::End},             {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_LEFT, Key::Left},           {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_RIGHT, Key::Right},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen}, {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_DELETE, Key::Delete},       {SDL_SCANCODE_0, Key::D0},
    {SDL_SCANCODE_KP_0, Key::Numpad0},        {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_PLUS, Key::NumpadAdd},   {SDL_SCANCODE_KP_MINUS, Key::NumpadSubtract},
    {SDL_SCANCODE_KP_PERIOD, Key::NumpadDecimal}, {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
};
// clang-format on

Key Offset(Key first, int by) { return Key(int(first) + by); }

}  // namespace

// The first match wins: letters, then the ranges, then the table. Each range relies on its key
// codes being consecutive, because Offset only adds a distance.
Key KeyFromSdl(int scancode, int keycode) {
  // SDL's letter keycodes are consecutive, so SDLK_c lies 2 past SDLK_a and gives Key::A + 2.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return Offset(Key::A, keycode - SDLK_a);
  // Reached when the layout gives no Latin letter, as a Cyrillic one does; the key's position then
  // decides.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return Offset(Key::A, scancode - SDL_SCANCODE_A);
  // SDL numbers the digit row and the pad 1..9 then 0; the key codes run 0..9.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return Offset(Key::D1, scancode - SDL_SCANCODE_1);
  // The pad's 0 follows its 9 in SDL, so it stays out of this range and comes from the table.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return Offset(Key::Numpad1, scancode - SDL_SCANCODE_KP_1);
  // F13 and above are in neither this range nor the table and end as Unknown.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return Offset(Key::F1, scancode - SDL_SCANCODE_F1);
  // Matched by keycode, so it follows the layout. The digit rows are tested earlier, so a slash on
  // a digit key still gives the digit.
  if (keycode == SDLK_QUESTION || keycode == SDLK_SLASH) return Key::Question;
  // Left and right modifiers share one key code here, so callers cannot tell them apart.
  for (auto [code, key] : kByPosition)
    if (code == scancode) return key;
  return Key::Unknown;
}

}  // namespace pb
