// Touch screens as SDL reports them, with their contact count from the kernel's devices.
#include "toolkit/input/TouchDevices.h"
#include "toolkit/base/System.h"

#include <SDL.h>

namespace pb {

TouchDeviceFacts QueryTouchDevices() {
  TouchDeviceFacts facts;
  for (int i = 0, n = SDL_GetNumTouchDevices(); i < n; ++i) {
    const SDL_TouchID id = SDL_GetTouchDevice(i);
    // SDL's own touch emulation of the mouse is no touch screen.
    if (id == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(id) != SDL_TOUCH_DEVICE_DIRECT) continue;
    facts.TouchScreen = true;
    const char* name = SDL_GetTouchName(i);
    if (TouchContactSlots(name ? name : "") > 1) facts.MultiTouchScreen = true;
  }
  return facts;
}

}  // namespace pb
