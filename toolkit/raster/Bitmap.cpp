// Bitmap storage and pixel access, in memory of its own or in the window's.
#include "toolkit/raster/Bitmap.h"

#include <pixman.h>

#include <algorithm>
#include <stdexcept>

#include "toolkit/raster/ScreenLease.h"

namespace pb {

Bitmap::Bitmap(int width, int height, TColor fill) { Resize(width, height, fill); }

Bitmap::Bitmap(const Bitmap& other) { CopyOwn(other); }

Bitmap::Bitmap(Bitmap&& other) noexcept { TakeFrom(std::move(other)); }

// Into the memory it has (the window's, at the same size), so that no fresh memory is touched.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  other.Uncover();
  if (!Place(other.width_, other.height_))
    CopyOwn(other);
  else
    std::copy_n(other.pixels_, other.Count(), pixels_);
  return *this;
}

// Other's size and pixels, in memory of its own (reused when large enough).
void Bitmap::CopyOwn(const Bitmap& other) {
  other.Uncover();
  data_.assign(other.pixels_, other.pixels_ + other.Count());
  pixels_ = data_.data();
  width_ = other.width_;
  height_ = other.height_;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this != &other) {
    MoveOut(false);
    TakeFrom(std::move(other));
  }
  return *this;
}

Bitmap::~Bitmap() {
  if (OnScreen()) lease_->Release();
}

// Into a picture that is not in the window's memory; the lease, if any, stays with this one.
void Bitmap::TakeFrom(Bitmap&& other) {
  if (other.OnScreen()) return CopyOwn(other);
  width_ = other.width_;
  height_ = other.height_;
  data_ = std::move(other.data_);
  pixels_ = data_.data();
  other.data_ = decltype(data_)();
  other.pixels_ = nullptr;
  other.width_ = other.height_ = 0;
}

void Bitmap::ShareScreen(std::shared_ptr<ScreenLease> lease) {
  if (lease == lease_) return;
  MoveOut(true);
  lease_ = std::move(lease);
}

bool Bitmap::OnScreen() const { return lease_ && lease_->tenant_ == this; }

void Bitmap::Uncover() const {
  if (OnScreen()) lease_->Restore();
}

bool Bitmap::Place(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  if (lease_ && lease_->Hosts(width, height)) {
    if (!OnScreen()) {
      lease_->Evict();            // another picture that lives there keeps its pixels
      data_ = decltype(data_)();  // its own memory is not needed while it lives on the screen
      lease_->MoveIn(this);
    }
    lease_->DropCovers();  // the whole picture is about to be replaced
    pixels_ = lease_->memory_;
    width_ = width;
    height_ = height;
    return true;
  }
  MoveOut(false);
  return false;
}

void Bitmap::MoveOut(bool keep) {
  if (!OnScreen()) return;
  if (keep) {
    lease_->Restore();
    data_.assign(pixels_, pixels_ + Count());
  }
  lease_->Release();
  pixels_ = data_.data();
}

void Bitmap::Resize(int width, int height, TColor fill) {
  if (Place(width, height)) return Fill(fill);
  const std::size_t count = std::size_t(width) * std::size_t(height);
  width_ = width;
  height_ = height;
  // The same number of pixels (a picture redrawn at its size) is refilled by pixman.
  if (count == data_.size()) {
    pixels_ = data_.data();
    Fill(fill);
  } else {
    data_.assign(count, ToPixel(fill));
    pixels_ = data_.data();
  }
}

void Bitmap::Allocate(int width, int height) {
  if (Place(width, height)) return;
  data_.resize(std::size_t(width) * std::size_t(height));
  pixels_ = data_.data();
  width_ = width;
  height_ = height;
}

// pixman's fill runs at memory speed; std::fill is the fallback for sizes pixman refuses.
void Bitmap::Fill(TColor colour) {
  if (Empty()) return;
  if (OnScreen()) lease_->DropCovers();
  if (!pixman_fill(pixels_, width_, 32, 0, 0, width_, height_, ToPixel(colour)))
    std::fill_n(pixels_, Count(), ToPixel(colour));
}

TColor Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return FromPixel(Row(y)[x] & 0xFFFFFF);
}

void Bitmap::SetPixel(int x, int y, TColor colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = ToPixel(colour);
}

bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  a.Uncover();
  b.Uncover();
  return std::equal(a.pixels_, a.pixels_ + a.Count(), b.pixels_);
}

}  // namespace pb
