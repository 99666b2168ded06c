// SDL key identities (USB usage scancodes, character keycodes) to the program's key codes.
#include <gtest/gtest.h>

#include "toolkit/sdl/KeyMap.h"

namespace pb {
namespace {

TEST(KeyMap, KeysMapToTheirCodes) {
  struct Case {
    int scancode, keycode;
    Key expected;
  };
  // clang-format off
  const Case cases[] = {
      {41, 27, Key::Escape},
      {79, 0x4000004F, Key::Right}, {80, 0x40000050, Key::Left},
      {81, 0x40000051, Key::Down},  {82, 0x40000052, Key::Up},
      {39, '0', Key::D0}, {30, '1', Key::D1}, {38, '9', Key::D9},
      {30, '&', Key::D1},           // a layout that types '&' on the 1 key
      {98, 0x40000062, Key::Numpad0}, {89, 0x40000059, Key::Numpad1}, {97, 0x40000061, Key::Numpad9},
      {11, 'h', Key::H}, {27, 'x', Key::X}, {22, 's', Key::S}, {12, 'i', Key::I},
      {20, 'a', Key::A},            // a layout with A where others have Q
      {58, 0x4000003A, Key::F1}, {69, 0x40000045, Key::F12},
      {56, '/', Key::Question},     // '?' is Shift with this key on a US layout
      {45, '?', Key::Question},     // a layout with its own '?' key
      {40, 13, Key::Enter}, {88, 0x40000058, Key::Enter},
      {225, 0x400000E1, Key::Shift},
      {0, 0, Key::Unknown},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(KeyFromSdl(c.scancode, c.keycode), c.expected) << c.scancode;
}

}  // namespace
}  // namespace pb
