// The pictures of the touch and speaker tests.
#pragma once
#include "toolkit/raster/Bitmap.h"

namespace pb {

// The 711 x 601 flower photograph of the touch tests.
const Bitmap& FlowerPicture();
// The 570 x 130 loudspeaker picture of the speaker test: left speaker, round centre woofer,
// right speaker, grey on black; drawn on first use and kept for the run.
const Bitmap& SpeakerPicture();
// Draws the loudspeaker picture (what SpeakerPicture keeps).
Bitmap DrawSpeakerPicture();

}  // namespace pb
