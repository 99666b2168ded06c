// Bitmap storage and pixel access, in memory of its own or lent to it.
#include "toolkit/raster/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/raster/CanvasRaster.h"

namespace pb {

Bitmap::Bitmap(int width, int height, TColor fill) { Resize(width, height, fill); }

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this != &other) CopyOwn(other);
  return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this != &other) TakeFrom(std::move(other));
  return *this;
}

// Other's size and pixels, in memory of its own (reused when large enough).
void Bitmap::CopyOwn(const Bitmap& other) {
  data_.assign(other.pixels_, other.pixels_ + other.Count());
  pixels_ = data_.data();
  width_ = other.width_;
  height_ = other.height_;
  borrowed_ = false;
}

// Other's memory when it owns it; lent memory stays with other, and its pixels are copied.
void Bitmap::TakeFrom(Bitmap&& other) {
  if (other.borrowed_) return CopyOwn(other);
  width_ = other.width_;
  height_ = other.height_;
  data_ = std::move(other.data_);
  pixels_ = data_.data();
  borrowed_ = false;
  other.data_ = decltype(data_)();
  other.pixels_ = nullptr;
  other.width_ = other.height_ = 0;
}

void Bitmap::Borrow(std::uint32_t* memory, int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  data_ = decltype(data_)();
  pixels_ = memory;
  width_ = width;
  height_ = height;
  borrowed_ = true;
}

void Bitmap::Own() {
  if (!borrowed_) return;
  data_.assign(pixels_, pixels_ + Count());
  pixels_ = data_.data();
  borrowed_ = false;
}

void Bitmap::OwnSized(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  data_.resize(std::size_t(width) * std::size_t(height));
  pixels_ = data_.data();
  width_ = width;
  height_ = height;
  borrowed_ = false;
}

void Bitmap::Resize(int width, int height, TColor fill) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  if (width == width_ && height == height_) return Fill(fill);
  const std::size_t count = std::size_t(width) * std::size_t(height);
  width_ = width;
  height_ = height;
  borrowed_ = false;
  // The same number of pixels (a picture redrawn at its size) is refilled in place.
  if (count == data_.size()) {
    pixels_ = data_.data();
    return Fill(fill);
  }
  data_.assign(count, ToPixel(fill));  // reuses the capacity it has
  pixels_ = data_.data();
}

void Bitmap::Allocate(int width, int height) {
  if (width == width_ && height == height_) return;
  OwnSized(width, height);
}

// The canvas's solid fill: pixman at memory speed, large pictures in bands on every core.
void Bitmap::Fill(TColor colour) {
  if (Empty()) return;
  raster::FillSolid(*this, 0, 0, width_, height_, ToPixel(colour));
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
  return std::equal(a.pixels_, a.pixels_ + a.Count(), b.pixels_);
}

}  // namespace pb
