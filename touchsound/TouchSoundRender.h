// Family 25's screens without a window: what a screen of that size shows right after the test
// is set up, from the program's start state, without sound.
#pragma once
#include "toolkit/raster/Bitmap.h"

namespace pb {

Bitmap RenderTouchSoundTest(int variant, int width, int height);

}  // namespace pb
