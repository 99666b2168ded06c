// After start-up, one piece per tick while the gallery shows: fond's memory (fresh memory is
// slow to touch the first time), the thumbnails of the pages not yet seen, the glyphs of the
// font tests, the decoded photographs and the touch surface's memory; so first showings find
// what they need ready.
#pragma once
#include "app/GalleryPages.h"
#include "presentation/TestScreen.h"

namespace pb {

class TouchTests;

class GalleryPreparation {
 public:
  GalleryPreparation(TestScreen& screen, GalleryPages& pages, TouchTests& touch,
                     const ProgramState& state)
      : screen_(screen), pages_(pages), touch_(touch), s_(state) {}

  // Whether the gallery runs the preparation (tests that turn pages themselves switch it off).
  bool InGallery = true;

  // Does one piece; false when everything is done.
  bool PrepareNext();
  bool Done() const { return done_; }

 private:
  TestScreen& screen_;
  GalleryPages& pages_;
  TouchTests& touch_;
  const ProgramState& s_;
  bool fondTouched_ = false;
  int textsDrawn_ = 0;
  int photosDecoded_ = 0;
  bool flowerDecoded_ = false;
  bool touchMemory_ = false;
  bool done_ = false;
};

}  // namespace pb
