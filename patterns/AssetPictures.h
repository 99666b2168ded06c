// The pictures the tests show, made from the built-in assets on first use and kept for the run.
#pragma once
#include <span>
#include <string_view>

#include "toolkit/Bitmap.h"

namespace pb {

// The 1920 x 1080 photograph of family 24's variant (0 to 6).
const Bitmap& TestPhoto(int variant);
// The 711 x 601 flower photograph of the touch tests.
const Bitmap& FlowerPicture();
// The 570 x 130 loudspeaker picture of the speaker test: left speaker, round centre woofer,
// right speaker, grey on black.
const Bitmap& SpeakerPicture();

// A photograph is empty when its asset is missing or damaged; the reason has then been written
// to standard error, once.

// Decodes the JPEG bytes of the asset called name. On failure writes one line naming the asset
// and the reason to standard error and returns an empty bitmap.
Bitmap LoadPicture(std::string_view name, std::span<const unsigned char> bytes);

// Draws the loudspeaker picture (what SpeakerPicture keeps).
Bitmap DrawSpeakerPicture();

}  // namespace pb
