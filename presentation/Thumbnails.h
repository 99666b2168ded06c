// Gallery thumbnails: each a 110 x 110 miniature made by its own test's drawing.
#pragma once
#include <string>

#include "patterns/TestId.h"
#include "toolkit/raster/Bitmap.h"

namespace pb {

constexpr int kThumbnailSize = 110;

enum class ThumbnailKind {
  Tile,    // the test's pattern tile, pixel for pixel
  Direct,  // the test drawn on a 110 x 110 screen (fine 1-pixel structure stays visible)
  Scaled,  // the test drawn on a larger square screen and scaled down with a smoothing filter
  Photo,   // the photograph as its own 1920 x 1080 screen shows it, centre square scaled down
};

// 110 x 110 thumbnail for a test that has no drawing: the title on a dark tile.
Bitmap PlainThumbnail(const std::string& title);

ThumbnailKind ThumbnailKindOf(TestId test);

// The thumbnail of a test of families 2..25. A test this build cannot draw gets a plain tile
// with its title.
Bitmap MakeThumbnail(TestId test, const std::string& title);

}  // namespace pb
