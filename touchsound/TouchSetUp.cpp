// The set-up of each touch test: a black screen and the surface `work` with its place, size
// and drawing. The surface is never cleared, so every test draws on what the last one left.
#include <algorithm>
#include <cstdint>

#include "touchsound/TestPictures.h"
#include "touchsound/TouchTests.h"

namespace pb {

namespace {

constexpr int kPhotoWidth = kFlowerWidth, kPhotoHeight = kFlowerHeight;
constexpr int kWindowWidth = 355, kWindowHeight = 300;
constexpr TColor kTouchHatch = 0x00A04000, kFivePointHatch = 0x00002090;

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
  spare_.Allocate(width, height);
  Canvas c(spare_);
  c.Draw(0, 0, old);
  const int keptWidth = std::min(old.Width(), width), keptHeight = std::min(old.Height(), height);
  c.Brush = {surfaceBrush_, BrushStyle::Solid};
  c.FillRect(keptWidth, 0, width, keptHeight);
  c.FillRect(0, keptHeight, width, height);
  Bitmap previous = std::move(work_.EditPicture());
  work_.SetPicture(std::move(spare_));
  spare_ = std::move(previous);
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
