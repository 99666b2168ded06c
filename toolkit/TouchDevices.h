// Which touch devices the machine has, decided once at start-up.
//
// A touch screen is a touch device the window system reports as direct (the contacts land
// where the finger is; touchpads are not). It is a multi-touch screen when its kernel event
// device reports more than one contact slot. Where that device cannot be opened, its
// advertised axes decide: the multi-touch axes mean several contacts, plain axes one.
// A device is matched to its kernel device by name; when no name matches, every direct
// kernel touch device counts.
#pragma once
#include <string>

namespace pb {

struct TouchDeviceFacts {
  bool TouchScreen = false;
  bool MultiTouchScreen = false;
};

// Asks the window system (its video subsystem must be up) and the kernel's input devices.
TouchDeviceFacts QueryTouchDevices();

// The largest number of simultaneous contacts of a kernel event device with this name
// (any direct touch device when name is empty or matches none); 0 when there is none.
// The roots are parameters so that tests can supply a tree of their own.
int EvdevContactSlots(const std::string& name, const std::string& sysRoot = "/sys/class/input",
                      const std::string& devRoot = "/dev/input");

}  // namespace pb
