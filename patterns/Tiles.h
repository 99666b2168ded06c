// Gallery thumbnails that double as pattern tiles, generated from their pixel rules (110 x 110).
#pragma once
#include "toolkit/raster/Bitmap.h"

namespace pb {

constexpr int kTileSize = 110;

// Image22: gray 0x808080 everywhere; the main test picture's background.
const Bitmap& GrayTile();
// Family 3, variants 0..6: the variant's full colour where x + y is odd, black where even.
const Bitmap& MoireTile(int variant);
// Family 4, variants 4..6 only: the variant's full colour where x is odd, black where even.
const Bitmap& OddColumnsTile(int variant);
// Family 5, variants 0..6: the variant's full colour where x and y are both odd, else black.
const Bitmap& AlternateDotsTile(int variant);
// Family 22, variants 0..6: solid white, solid black, and five two-colour pixel-pair checkerboards.
const Bitmap& PixelPairsTile(int variant);
// How far apart copies of PixelPairsTile(variant) are tiled: 110, or 108 for the period-4 ones.
int PixelPairsPitch(int variant);

// The tile that is the thumbnail of (family, variant), or nullptr when that thumbnail is not a
// tile. Variants out of range throw std::out_of_range in every function above.
const Bitmap* TileOfTest(int family, int variant);

}  // namespace pb
