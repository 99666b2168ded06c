// The window's own pixels as the window painter offers them, and the one full-window picture
// that may be drawn in them: drawing that picture draws the screen, with no copy between.
//
// The painter offers the memory (or takes it back); an image that shares the store asks for it
// when it starts a new picture of the window's size (Lend). Outside the painter's frames the
// memory holds exactly that picture's pixels, so the picture is read and edited like any other.
#pragma once
#include <cstdint>

#include "toolkit/raster/Bitmap.h"

namespace pb {

class BackingStore {
 public:
  BackingStore() = default;
  BackingStore(const BackingStore&) = delete;
  BackingStore& operator=(const BackingStore&) = delete;

  // Offers width x height words whose rows lie one after another. A picture in other memory
  // takes its pixels into memory of its own first.
  void Offer(std::uint32_t* memory, int width, int height);
  // Takes the offer back: the picture in the memory takes its pixels along.
  void Withdraw();
  // The picture in the memory takes its pixels into memory of its own; the offer stands.
  void Evict();

  // Makes picture a new width x height picture in the memory, its pixels unset, when the memory
  // is offered at that size (true; a picture there before takes its pixels along). False, with
  // picture untouched, when not.
  bool Lend(Bitmap& picture, int width, int height);
  // The picture is going away: it no longer lives in the memory.
  void Forget(const Bitmap& picture);

  // The picture living in the memory, or null.
  Bitmap* Tenant() const;
  // Whether a picture moved into the memory since last asked: the memory no longer shows what
  // was presented from it.
  bool TakeMovedIn();

 private:
  std::uint32_t* memory_ = nullptr;
  int width_ = 0, height_ = 0;
  Bitmap* tenant_ = nullptr;
  bool movedIn_ = false;
};

}  // namespace pb
