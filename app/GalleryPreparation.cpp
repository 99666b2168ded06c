// The preparation's pieces, in order.
#include "app/GalleryPreparation.h"

#include "touchsound/TestPictures.h"
#include "touchsound/TouchTests.h"

namespace pb {

// Each call does the first piece still outstanding, and the members remember progress between
// calls.
bool GalleryPreparation::PrepareNext() {
  static constexpr int kTextFamilies[] = {10, 11};
  if (done_) return false;
  if (!fondTouched_) {
    fondTouched_ = true;
    screen_.DrawHidden(0);
    return true;
  }
  // Every call starts again at page 0; full pages answer false at once, including those filled by
  // being shown.
  for (int p = 0; p < TestId::kPages; ++p)
    if (pages_[p].MakeNextThumbnail(s_.Titles)) return true;
  if (textsDrawn_ < 2) {
    screen_.DrawHidden(kTextFamilies[textsDrawn_++]);
    return true;
  }
  if (photosDecoded_ < TestId::kVariants) {
    screen_.PreparePhoto(photosDecoded_++);
    return true;
  }
  if (!flowerDecoded_) {
    flowerDecoded_ = true;
    FlowerPicture();  // the touch tests' photograph
    return true;
  }
  if (!touchMemory_) {
    touchMemory_ = true;
    touch_.PrepareMemory();
    return true;
  }
  // Reached one call after the last piece, which itself still returned true.
  done_ = true;
  return false;
}

}  // namespace pb
