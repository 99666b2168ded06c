// The first screen of a touch test without a window, as on a fresh start.
#pragma once
#include "toolkit/Bitmap.h"
#include "touchsound/TouchState.h"

namespace pb {

// What a width x height screen shows right after the set-up of touch test variant (0 to 5)
// in a run that has shown no touch test before: black, with the surface over it.
Bitmap RenderTouchTest(int variant, int width, int height);

}  // namespace pb
