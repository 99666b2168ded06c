// The set-up of each touch test: a black screen and the surface `work` with its place, size
// and drawing. The surface is never cleared, so every test draws on what the last one left.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "touchsound/TestPictures.h"
#include "touchsound/TouchTests.h"

namespace pb {

namespace {

constexpr int kPhotoWidth = kFlowerWidth, kPhotoHeight = kFlowerHeight;
constexpr int kWindowWidth = 355, kWindowHeight = 300;
constexpr TColor kTouchHatch = 0x00A04000, kFivePointHatch = 0x00002090;
constexpr TColor kUnsetSurface = 0x00FF00FF;

// Place, control size, bitmap size and stretch of the surface in each variant.
struct SurfaceLayout {
  Rect Bounds;
  int BitmapWidth, BitmapHeight;
  bool Stretch;
};

Rect Centred(int w, int h, int screenW, int screenH) {
  const int left = (screenW - w) / 2, top = (screenH - h) / 2;
  return {left, top, left + w, top + h};
}

// The photograph at its own size, centred; on a screen too small for it (900 x 600 is one pixel
// short of its height) shrunk to fit with its proportions, so it never leaves the screen.
Rect FittedPhoto(int screenW, int screenH) {
  int w = kPhotoWidth, h = kPhotoHeight;
  if (w > screenW || h > screenH) {
    if (std::int64_t(screenW) * kPhotoHeight <= std::int64_t(screenH) * kPhotoWidth)
      w = screenW, h = int(std::int64_t(screenW) * kPhotoHeight / kPhotoWidth);
    else
      w = int(std::int64_t(screenH) * kPhotoWidth / kPhotoHeight), h = screenH;
  }
  return Centred(std::max(w, 1), std::max(h, 1), screenW, screenH);
}

SurfaceLayout LayoutOf(TouchSoundVariant test, int W, int H) {
  using enum TouchSoundVariant;
  switch (test) {
    case Touch:
    case FivePoint: return {{W / 4, H / 4, W / 4 + W / 2, H / 4 + H / 2}, W / 2, H / 2, true};
    case Pan: return {Centred(kWindowWidth, kWindowHeight, W, H), kPhotoWidth, kPhotoHeight, false};
    case Rotate: return {FittedPhoto(W, H), kPhotoWidth, kPhotoHeight, true};
    case Zoom:
    case PressAndTap:
    case Speaker: break;
  }
  return {Centred(kWindowWidth, kWindowHeight, W, H), kPhotoWidth, kPhotoHeight, true};
}

}  // namespace

// Keeps the earlier pixels in the top-left corner; added area takes the last brush colour.
// The new picture is made in the memory of the one before the last, and each pixel is written
// once: memory written for the first time is slow, and the surface changes size at every test.
void TouchTests::ResizeSurface(int width, int height) {
  const Bitmap& old = work_.Picture();
  if (old.Width() == width && old.Height() == height) return;
  Bitmap next = TakeMemory(width, height);
  next.Allocate(width, height);
  Canvas c(next);
  c.Draw(0, 0, old);
  const int keptWidth = std::min(old.Width(), width), keptHeight = std::min(old.Height(), height);
  c.Brush = {surfaceBrush_, BrushStyle::Solid};
  c.FillRect(keptWidth, 0, width, keptHeight);
  c.FillRect(0, keptHeight, width, height);
  Bitmap previous = std::move(work_.EditPicture());
  work_.SetPicture(std::move(next));
  spare_ = std::move(previous);
}

namespace {

std::int64_t PixelCount(const Bitmap& b) { return std::int64_t(b.Width()) * b.Height(); }

}  // namespace

// Memory that holds width x height: the spare when it is large enough, else the smallest
// prepared block that is, else the spare to grow.
Bitmap TouchTests::TakeMemory(int width, int height) {
  const std::int64_t need = std::int64_t(width) * height;
  if (PixelCount(spare_) >= need) return std::move(spare_);
  auto best = ready_.end();
  for (auto it = ready_.begin(); it != ready_.end(); ++it)
    if (PixelCount(*it) >= need && (best == ready_.end() || PixelCount(*it) < PixelCount(*best)))
      best = it;
  if (best == ready_.end()) return std::move(spare_);
  Bitmap taken = std::move(*best);
  ready_.erase(best);
  return taken;
}

// The surface holds one size and keeps the other's memory spare, so both sizes need a block of
// their own: the larger size is matched first to the larger block the surface has.
void TouchTests::PrepareMemory() {
  const SurfaceLayout quarter = LayoutOf(TouchSoundVariant::Touch, s_.ScreenWidth, s_.ScreenHeight);
  std::pair<int, int> sizes[2] = {{quarter.BitmapWidth, quarter.BitmapHeight},
                                  {kPhotoWidth, kPhotoHeight}};
  auto count = [](std::pair<int, int> s) { return std::int64_t(s.first) * s.second; };
  if (count(sizes[0]) < count(sizes[1])) std::swap(sizes[0], sizes[1]);
  std::int64_t held[2] = {PixelCount(work_.Picture()), PixelCount(spare_)};
  if (held[0] < held[1]) std::swap(held[0], held[1]);
  ready_.clear();
  int next = 0;
  for (const auto& size : sizes) {
    if (next < 2 && held[next] >= count(size)) {
      ++next;
      continue;
    }
    // Filled, so that every page of the block has been written once; in a colour no surface
    // draws, so that pixels a set-up failed to draw would stand out.
    ready_.emplace_back(size.first, size.second, kUnsetSurface);
  }
}

void TouchTests::DrawHatch(TColor colour) {
  const int w = s_.ScreenWidth / 2, h = s_.ScreenHeight / 2;
  Canvas c(work_.EditPicture());
  c.Brush = {colour, BrushStyle::DiagCross};
  c.Pen = {colour, 1, PenStyle::Solid};
  c.FillRect(0, 0, w, h);
  c.Rectangle(0, 0, w, h);
  surfaceBrush_ = colour;
}

void TouchTests::SetUp(Canvas& fond, TouchSoundVariant test) {
  ++setUps_;
  passTimer_.SetEnabled(false);
  t_.TouchTestPassed = false;
  fond.Brush = {clBlack, BrushStyle::Solid};
  fond.FillRect(0, 0, s_.ScreenWidth, s_.ScreenHeight);
  ResetGesture(test);
  const SurfaceLayout layout = LayoutOf(test, s_.ScreenWidth, s_.ScreenHeight);
  const Rect& b = layout.Bounds;
  work_.SetBounds(b.Left, b.Top, b.Width(), b.Height());
  work_.SetStretch(layout.Stretch);
  ResizeSurface(layout.BitmapWidth, layout.BitmapHeight);
  DrawSurface(test);
  work_.Show();
  work_.BringToFront();
}

// Each test starts its own gesture afresh; what the others left stays.
void TouchTests::ResetGesture(TouchSoundVariant test) {
  using enum TouchSoundVariant;
  switch (test) {
    case Touch: break;
    case FivePoint: t_.TouchPointCount = 0; break;
    case Pan:
      t_.PanOffsetX = kPanStart.X;
      t_.PanOffsetY = kPanStart.Y;
      break;
    case Zoom:
      t_.GestureActive = false;
      t_.PinchDistance = 0;
      break;
    case Rotate:
      t_.GestureActive = false;
      t_.RotateTotalAngle = t_.RotateAngle = 0;
      break;
    case PressAndTap:
    case Speaker: t_.GestureActive = false; break;
  }
}

void TouchTests::DrawSurface(TouchSoundVariant test) {
  using enum TouchSoundVariant;
  const Rect photo{0, 0, kPhotoWidth, kPhotoHeight};
  switch (test) {
    case Touch: return DrawHatch(kTouchHatch);
    case FivePoint: return DrawHatch(kFivePointHatch);
    case Pan:
      return Canvas(work_.EditPicture()).Draw(t_.PanOffsetX, t_.PanOffsetY, FlowerPicture());
    case Rotate: {
      Canvas c(work_.EditPicture());
      c.Brush = {clBlack, BrushStyle::Solid};
      c.FillRect(photo);
      surfaceBrush_ = clBlack;
      return c.StretchDraw(
          {kPhotoWidth / 4 + 1, kPhotoHeight / 4 + 1, 3 * kPhotoWidth / 4, 3 * kPhotoHeight / 4},
          FlowerPicture());
    }
    case Zoom:
    case PressAndTap:
    case Speaker: return Canvas(work_.EditPicture()).StretchDraw(photo, FlowerPicture());
  }
}

}  // namespace pb
