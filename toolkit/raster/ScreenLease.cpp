// The window's memory lent to one picture, and the pixels kept aside under what covers it.
#include "toolkit/raster/ScreenLease.h"

#include <cstring>

#include "toolkit/base/BandPool.h"
#include "toolkit/raster/Bitmap.h"

namespace pb {

namespace {
// Rows of a large area given to one thread, as for a frame's redraw.
constexpr int kBandRows = 64;
}  // namespace

void ScreenLease::Offer(std::uint32_t* memory, int width, int height) {
  if (memory == memory_ && width == width_ && height == height_) return;
  Evict();
  memory_ = memory;
  width_ = width;
  height_ = height;
}

void ScreenLease::Withdraw() {
  Evict();
  memory_ = nullptr;
  width_ = height_ = 0;
}

void ScreenLease::Evict() {
  if (tenant_) tenant_->MoveOut(true);
}

void ScreenLease::MoveIn(Bitmap* tenant) {
  tenant_ = tenant;
  covered_ = 0;
  movedIn_ = true;
}

void ScreenLease::Release() {
  tenant_ = nullptr;
  covered_ = 0;
}

void ScreenLease::Cover(const Rect& area) {
  const Rect r = area.Intersect({0, 0, width_, height_});
  if (!tenant_ || r.Empty()) return;
  if (covered_ == patches_.size()) patches_.emplace_back();
  Patch& p = patches_[covered_++];
  p.Area = r;
  p.Pixels.resize(std::size_t(r.Width()) * r.Height());
  const std::size_t rowBytes = std::size_t(r.Width()) * 4;
  ForEachBand(r.Top, r.Bottom, kBandRows, [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      std::memcpy(p.Pixels.data() + std::size_t(y - r.Top) * r.Width(),
                  memory_ + std::size_t(y) * width_ + r.Left, rowBytes);
  });
}

// Last covered first, so that overlapping areas end with what lay beneath them all.
void ScreenLease::Restore() {
  while (covered_ > 0) {
    const Patch& p = patches_[--covered_];
    const Rect& r = p.Area;
    const std::size_t rowBytes = std::size_t(r.Width()) * 4;
    ForEachBand(r.Top, r.Bottom, kBandRows, [&](int top, int bottom) {
      for (int y = top; y < bottom; ++y)
        std::memcpy(memory_ + std::size_t(y) * width_ + r.Left,
                    p.Pixels.data() + std::size_t(y - r.Top) * r.Width(), rowBytes);
    });
    restored_.push_back(r);
  }
}

std::vector<Rect> ScreenLease::TakeRestored() {
  std::vector<Rect> out;
  out.swap(restored_);
  return out;
}

bool ScreenLease::TakeMovedIn() {
  bool was = movedIn_;
  movedIn_ = false;
  return was;
}

}  // namespace pb
