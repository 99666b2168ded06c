// A 32-bit off-screen picture: rows of 0x00RRGGBB words, top row first.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/base/Colour.h"
#include "toolkit/base/Geometry.h"
#include "toolkit/base/NoFillAllocator.h"

namespace pb {

class ScreenLease;

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, TColor fill = clWhite);
  // A copy, or a moved-from picture that lives in the window's memory, takes its pixels into
  // memory of its own and shares no lease.
  Bitmap(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(const Bitmap& other);
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap();

  // From now on the picture moves into the window's memory whenever it is sized to it (by
  // Resize or Allocate); it then draws straight onto the screen. See ScreenLease.
  void ShareScreen(std::shared_ptr<ScreenLease> lease);
  bool OnScreen() const;
  // Puts back the picture's pixels that lie under something else on the screen; every reader
  // and editor outside the presenter calls it first (Image does).
  void Uncover() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // Resizes to width x height, every pixel set to fill.
  void Resize(int width, int height, TColor fill = clWhite);
  // Resizes to width x height without setting the pixels, for a drawing that paints every one
  // of them: until then their values are unspecified. Saves a pass over the whole picture.
  void Allocate(int width, int height);
  void Fill(TColor colour);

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
  friend class ScreenLease;
  std::size_t Count() const { return std::size_t(width_) * std::size_t(height_); }
  // Moves the picture into the window's memory when it is offered at this size (true), or
  // out of it, without its pixels, when not (false); the caller then sizes its own memory.
  bool Place(int width, int height);
  // Leaves the window's memory, taking the pixels along when keep is set.
  void MoveOut(bool keep);
  void TakeFrom(Bitmap&& other);
  void CopyOwn(const Bitmap& other);

  int width_ = 0, height_ = 0;
  NoFillVector<std::uint32_t> data_;  // Allocate writes nothing
  std::uint32_t* pixels_ = nullptr;   // data_'s, or the window's memory
  std::shared_ptr<ScreenLease> lease_;
};

}  // namespace pb
