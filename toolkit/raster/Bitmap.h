// A 32-bit off-screen picture: rows of 0x00RRGGBB words, top row first.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/base/Colour.h"
#include "toolkit/base/Geometry.h"
#include "toolkit/base/NoFillAllocator.h"

namespace pb {

// A value: copies and moves carry the pixels, == compares them. A picture normally owns its
// memory; one may instead be drawn in memory lent to it (Borrow), such as a window's pixels, so
// that drawing it writes that memory directly. Borrowed memory stays with the picture it was
// lent to: a copy, or a picture moved from it, owns its pixels.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, TColor fill = clWhite);
  Bitmap(const Bitmap& other) { CopyOwn(other); }
  Bitmap(Bitmap&& other) noexcept { TakeFrom(std::move(other)); }
  Bitmap& operator=(const Bitmap& other);
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // Resizes to width x height, every pixel set to fill. At an unchanged size the picture keeps
  // the memory it has, lent or its own.
  void Resize(int width, int height, TColor fill = clWhite);
  // Resizes to width x height without setting the pixels, for a drawing that paints every one
  // of them: until then their values are unspecified. Saves a pass over the whole picture.
  void Allocate(int width, int height);
  void Fill(TColor colour);

  // From now on the picture is width x height words of memory, rows one after another, that it
  // does not own and that must outlive its use there; their values are the picture's pixels.
  // Its own memory is freed.
  void Borrow(std::uint32_t* memory, int width, int height);
  bool Borrowed() const { return borrowed_; }
  // Takes the pixels of lent memory into memory of its own, before the memory goes.
  void Own();

  // Pixel access in TColor terms; reads outside give black, writes outside do nothing.
  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor colour);

  // Raw rows for fast paths (pixman, SDL texture uploads, PNG writing).
  std::uint32_t* Row(int y) { return pixels_ + std::size_t(y) * width_; }
  const std::uint32_t* Row(int y) const { return pixels_ + std::size_t(y) * width_; }
  std::uint32_t* Data() { return pixels_; }
  const std::uint32_t* Data() const { return pixels_; }
  int StrideBytes() const { return width_ * 4; }

  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  std::size_t Count() const { return std::size_t(width_) * std::size_t(height_); }
  void TakeFrom(Bitmap&& other);
  void CopyOwn(const Bitmap& other);
  // Width x height in memory of its own, the pixels unset.
  void OwnSized(int width, int height);

  int width_ = 0, height_ = 0;
  NoFillVector<std::uint32_t> data_;  // Allocate writes nothing
  std::uint32_t* pixels_ = nullptr;   // data_'s, or the lent memory
  bool borrowed_ = false;
};

}  // namespace pb
