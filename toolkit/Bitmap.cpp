// Bitmap storage and pixel access.
#include "toolkit/Bitmap.h"

#include <pixman.h>

#include <algorithm>
#include <stdexcept>

namespace pb {

Bitmap::Bitmap(int width, int height, TColor fill) { Resize(width, height, fill); }

void Bitmap::Resize(int width, int height, TColor fill) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  const std::size_t count = std::size_t(width) * std::size_t(height);
  width_ = width;
  height_ = height;
  // The same number of pixels (a picture redrawn at its size) is refilled by pixman.
  if (count == data_.size())
    Fill(fill);
  else
    data_.assign(count, ToPixel(fill));
}

void Bitmap::Allocate(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  data_.resize(std::size_t(width) * std::size_t(height));
  width_ = width;
  height_ = height;
}

// pixman's fill runs at memory speed; std::fill is the fallback for sizes pixman refuses.
void Bitmap::Fill(TColor colour) {
  if (Empty()) return;
  if (!pixman_fill(data_.data(), width_, 32, 0, 0, width_, height_, ToPixel(colour)))
    std::fill(data_.begin(), data_.end(), ToPixel(colour));
}

TColor Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return FromPixel(Row(y)[x] & 0xFFFFFF);
}

void Bitmap::SetPixel(int x, int y, TColor colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = ToPixel(colour);
}

}  // namespace pb
