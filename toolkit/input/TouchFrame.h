// Touch input as the program reads it: after every change of any contact, the list of all
// current contacts with their positions and what each one did.
#pragma once
#include <cstdint>
#include <vector>

namespace pb {

enum class ContactState { Down, Move, Up };

struct TouchContact {
  std::int64_t Device = 0;
  std::int64_t Finger = 0;
  // Screen position in hundredths of a pixel; may lie slightly outside the screen.
  int X = 0, Y = 0;
  // Down on the frame of its touch-down, Up once on the frame of its lift, Move otherwise
  // (also when it stood still while another contact changed).
  ContactState State = ContactState::Move;
};

struct TouchFrame {
  // In the order the contacts first touched down.
  std::vector<TouchContact> Contacts;
  // Made by the system out of the mouse (a mouse-driven touch emulation).
  bool FromMouse = false;
};

}  // namespace pb
