// Translation of SDL key identities into the toolkit's key codes (SDL-free interface).
#pragma once
#include "toolkit/ui/Events.h"

namespace pb {

// scancode and keycode as SDL reports them. Letters follow the keyboard layout (keycode);
// digits, the numeric pad and the other keys follow the key's position (scancode).
Key KeyFromSdl(int scancode, int keycode);

}  // namespace pb
