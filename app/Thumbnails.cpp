// Making thumbnails from the tests' drawings.
#include "app/Thumbnails.h"

#include "app/InterfacePictures.h"
#include "patterns/Patterns.h"
#include "patterns/TestPhotos.h"
#include "patterns/Tiles.h"

namespace pb {

namespace {

// The side of the square screen a scaled thumbnail is drawn on.
constexpr int kMiniatureScreen = 440;

// The part should be square, as the result is; any other shape would come out distorted.
Bitmap ScaledDown(const Bitmap& screen, const Rect& part) {
  Bitmap small(kThumbnailSize, kThumbnailSize);
  Canvas(small).CopyRect(small.Bounds(), screen, part, ScaleFilter::Good);
  return small;
}

}  // namespace

ThumbnailKind ThumbnailKindOf(TestId test) {
  // Asked before the family is looked at, so a tile wins over the switch. MakeThumbnail relies on
  // this when it dereferences the tile without a check of its own.
  if (TileOfTest(test.Family(), test.Variant())) return ThumbnailKind::Tile;
  switch (test.Family()) {
    case 4: case 6: case 14: case 21: return ThumbnailKind::Direct;
    case 24: return ThumbnailKind::Photo;
    default: return ThumbnailKind::Scaled;
  }
}

Bitmap MakeThumbnail(TestId test, const std::string& title) {
  try {
    switch (ThumbnailKindOf(test)) {
      case ThumbnailKind::Tile: return *TileOfTest(test.Family(), test.Variant());
      case ThumbnailKind::Direct: return RenderTest(test, kThumbnailSize, kThumbnailSize);
      case ThumbnailKind::Scaled:
        return ScaledDown(RenderTest(test, kMiniatureScreen, kMiniatureScreen),
                          {0, 0, kMiniatureScreen, kMiniatureScreen});
      case ThumbnailKind::Photo:
        // Cuts the middle square out of the wide photo, as high as the picture. At 640 x 480, for
        // example, it would run from x = 80 to 560.
        return ScaledDown(RenderTest(test, kPhotoWidth, kPhotoHeight),
                          {(kPhotoWidth - kPhotoHeight) / 2, 0, (kPhotoWidth + kPhotoHeight) / 2,
                           kPhotoHeight});
    }
    return {};
  } catch (const NotBuiltError&) {
    // Only a test without a drawing falls back to its title; other exceptions pass on to the
    // caller.
    return PlainThumbnail(title);
  }
}

}  // namespace pb
