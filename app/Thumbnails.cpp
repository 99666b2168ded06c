// Making thumbnails from the tests' drawings.
#include "app/Thumbnails.h"

#include "app/Pictures.h"
#include "patterns/Patterns.h"
#include "patterns/Tiles.h"

namespace pb {

namespace {

// The side of the square screen a scaled thumbnail is drawn on.
constexpr int kMiniatureScreen = 440;

}  // namespace

ThumbnailKind ThumbnailKindOf(int family, int variant) {
  if (TileOfTest(family, variant)) return ThumbnailKind::Tile;
  switch (family) {
    case 4: case 6: case 14: case 21: return ThumbnailKind::Direct;
    default: return ThumbnailKind::Scaled;
  }
}

Bitmap MakeThumbnail(int family, int variant, const std::string& title) {
  try {
    switch (ThumbnailKindOf(family, variant)) {
      case ThumbnailKind::Tile: return *TileOfTest(family, variant);
      case ThumbnailKind::Direct: return RenderTest(family, variant, kThumbnailSize, kThumbnailSize);
      case ThumbnailKind::Scaled: break;
    }
    Bitmap big = RenderTest(family, variant, kMiniatureScreen, kMiniatureScreen);
    Bitmap small(kThumbnailSize, kThumbnailSize);
    Canvas(small).StretchDraw(small.Bounds(), big, ScaleFilter::Good);
    return small;
  } catch (const NotBuiltError&) {
    return PlainThumbnail(title);
  }
}

}  // namespace pb
