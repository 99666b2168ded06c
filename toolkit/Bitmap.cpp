// Bitmap storage and pixel access.
#include "toolkit/Bitmap.h"

#include <stdexcept>

namespace pb {

Bitmap::Bitmap(int width, int height, TColor fill) { Resize(width, height, fill); }

void Bitmap::Resize(int width, int height, TColor fill) {
  if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
  width_ = width;
  height_ = height;
  data_.assign(std::size_t(width) * std::size_t(height), ToPixel(fill));
}

void Bitmap::Fill(TColor colour) { std::fill(data_.begin(), data_.end(), ToPixel(colour)); }

TColor Bitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return FromPixel(Row(y)[x] & 0xFFFFFF);
}

void Bitmap::SetPixel(int x, int y, TColor colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = ToPixel(colour);
}

}  // namespace pb
