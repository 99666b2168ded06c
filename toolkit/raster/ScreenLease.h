// The window's own pixels, lent to one full-window picture: drawing that picture is drawing
// the screen, and presenting it copies only what lies above it.
//
// The presenter offers the memory; a picture shares the lease (Bitmap::ShareScreen) and moves
// into the memory whenever it is sized to it. Before anything else is drawn over the picture on
// the screen, the presenter covers that area: the picture's pixels there are kept aside and put
// back (Restore) before the picture is read or drawn again, or before the next frame.
#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/base/Geometry.h"
#include "toolkit/base/NoFillAllocator.h"

namespace pb {

class Bitmap;

class ScreenLease {
 public:
  ScreenLease() = default;
  ScreenLease(const ScreenLease&) = delete;
  ScreenLease& operator=(const ScreenLease&) = delete;

  // Offers width x height words whose rows lie one after another. A picture in other memory
  // keeps its pixels in its own memory first.
  void Offer(std::uint32_t* memory, int width, int height);
  // Takes the offer back: the picture in the memory keeps its pixels in its own memory first.
  void Withdraw();
  // The picture keeps its pixels in its own memory and leaves; the offer stands.
  void Evict();

  // The picture living in the memory, or null.
  const Bitmap* Tenant() const { return tenant_; }
  // Keeps the picture's pixels in area aside before something else is drawn there.
  void Cover(const Rect& area);
  // Puts every covered pixel back.
  void Restore();
  // Areas put back, and whether a picture moved into the memory, since last asked: the memory
  // no longer shows what was presented there.
  std::vector<Rect> TakeRestored();
  bool TakeMovedIn();

 private:
  friend class Bitmap;
  bool Hosts(int width, int height) const {
    return memory_ && width == width_ && height == height_ && width > 0 && height > 0;
  }
  void MoveIn(Bitmap* tenant);
  void Release();
  // Forgets the kept pixels: the picture is being replaced whole.
  void DropCovers() { covered_ = 0; }

  struct Patch {
    Rect Area;
    // Kept between frames and tests and grown unset: every pixel is copied in before it is
    // read, and a fresh full-screen patch zero-filled first would cost a whole extra pass.
    NoFillVector<std::uint32_t> Pixels;
  };
  std::uint32_t* memory_ = nullptr;
  int width_ = 0, height_ = 0;
  Bitmap* tenant_ = nullptr;
  std::vector<Patch> patches_;
  std::size_t covered_ = 0;  // patches in use
  std::vector<Rect> restored_;
  bool movedIn_ = false;
};

}  // namespace pb
