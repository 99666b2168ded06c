// Which touch devices the machine has, decided once at start-up.
//
// A touch screen is a touch device the window system reports as direct (the contacts land
// where the finger is; touchpads are not). It is a multi-touch screen when its kernel event
// device reports more than one contact slot. Where that device cannot be opened, its
// advertised axes decide: the multi-touch axes mean several contacts, plain axes one.
// A device is matched to its kernel device by name; when no name matches, every direct
// kernel touch device counts.
#pragma once

namespace pb {

struct TouchDeviceFacts {
  bool TouchScreen = false;
  bool MultiTouchScreen = false;
};

// Asks the window system (its video subsystem must be up) and, through TouchContactSlots
// (toolkit/System.h), the kernel's input devices.
TouchDeviceFacts QueryTouchDevices();

}  // namespace pb
