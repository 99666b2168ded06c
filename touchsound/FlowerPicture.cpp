// The flower photograph of the touch tests, from the built-in assets.
#include "patterns/AssetPictures.h"
#include "touchsound/TestPictures.h"

namespace pb {

const Bitmap& FlowerPicture() { return AssetPicture("photos/flower.jpg"); }

}  // namespace pb
