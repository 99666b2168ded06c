// The window's memory lent to one full-window picture.
#include "toolkit/raster/BackingStore.h"

namespace pb {

void BackingStore::Offer(std::uint32_t* memory, int width, int height) {
  if (memory == memory_ && width == width_ && height == height_) return;
  // Must come before memory_ changes: Tenant compares the picture's address with the old one, and
  // the old memory must still be readable while its pixels are copied out.
  Evict();
  memory_ = memory;
  width_ = width;
  height_ = height;
}

void BackingStore::Withdraw() {
  Evict();
  memory_ = nullptr;
  width_ = height_ = 0;
}

void BackingStore::Evict() {
  if (Bitmap* t = Tenant()) t->Own();
  tenant_ = nullptr;
}

bool BackingStore::Lend(Bitmap& picture, int width, int height) {
  if (!memory_ || width != width_ || height != height_ || width <= 0 || height <= 0) return false;
  // The same picture asking again skips the copy, since its pixels count as unset from here on.
  if (tenant_ != &picture) Evict();
  picture.Borrow(memory_, width, height);
  tenant_ = &picture;
  movedIn_ = true;
  return true;
}

void BackingStore::Forget(const Bitmap& picture) {
  // The store keeps a bare pointer, so this has to run before the picture is destroyed, or Tenant
  // would read a dead object.
  if (tenant_ == &picture) tenant_ = nullptr;
}

// A picture given other pixels since (resized, assigned) no longer lives here.
Bitmap* BackingStore::Tenant() const {
  if (!tenant_ || !memory_ || !tenant_->Borrowed() || tenant_->Data() != memory_) return nullptr;
  return tenant_;
}

bool BackingStore::TakeMovedIn() {
  bool was = movedIn_;
  movedIn_ = false;
  return was;
}

}  // namespace pb
