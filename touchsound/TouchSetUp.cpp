// The set-up of each touch test: a black screen and the surface `work` with its place, size
// and drawing. The surface is never cleared, so every test draws on what the last one left.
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

SurfaceLayout LayoutOf(int variant, int W, int H) {
  switch (variant) {
    case 0:
    case 1: return {{W / 4, H / 4, W / 4 + W / 2, H / 4 + H / 2}, W / 2, H / 2, true};
    case 2: return {Centred(kWindowWidth, kWindowHeight, W, H), kPhotoWidth, kPhotoHeight, false};
    case 4: return {Centred(kPhotoWidth, kPhotoHeight, W, H), kPhotoWidth, kPhotoHeight, true};
    default: return {Centred(kWindowWidth, kWindowHeight, W, H), kPhotoWidth, kPhotoHeight, true};
  }
}

}  // namespace

// Keeps the earlier pixels in the top-left corner; added area takes the last brush colour.
void TouchTests::ResizeSurface(int width, int height) {
  const Bitmap& old = work_.Picture();
  if (old.Width() == width && old.Height() == height) return;
  Bitmap grown(width, height, surfaceBrush_);
  Canvas(grown).Draw(0, 0, old);
  work_.SetPicture(std::move(grown));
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

void TouchTests::SetUp(Canvas& fond, int variant) {
  ++setUps_;
  passTimer_.SetEnabled(false);
  t_.TouchTestPassed = false;
  fond.Brush = {clBlack, BrushStyle::Solid};
  fond.FillRect(0, 0, s_.ScreenWidth, s_.ScreenHeight);
  if (variant == 1) t_.TouchPointCount = 0;
  if (variant == 2) t_.PanOffsetX = -177, t_.PanOffsetY = -150;
  if (variant >= 3) t_.GestureActive = false;
  if (variant == 3) t_.PinchDistance = 0;
  if (variant == 4) t_.RotateTotalAngle = t_.RotateAngle = 0;
  const SurfaceLayout layout = LayoutOf(variant, s_.ScreenWidth, s_.ScreenHeight);
  const Rect& b = layout.Bounds;
  work_.SetBounds(b.Left, b.Top, b.Width(), b.Height());
  work_.SetStretch(layout.Stretch);
  ResizeSurface(layout.BitmapWidth, layout.BitmapHeight);
  DrawSurface(variant);
  work_.Show();
  work_.BringToFront();
}

void TouchTests::DrawSurface(int variant) {
  if (variant == 0) return DrawHatch(kTouchHatch);
  if (variant == 1) return DrawHatch(kFivePointHatch);
  const Bitmap& flower = FlowerPicture();
  const Rect photo{0, 0, kPhotoWidth, kPhotoHeight};
  Canvas c(work_.EditPicture());
  if (variant == 2) return c.Draw(t_.PanOffsetX, t_.PanOffsetY, flower);
  if (variant == 4) {
    c.Brush = {clBlack, BrushStyle::Solid};
    c.FillRect(photo);
    surfaceBrush_ = clBlack;
    return c.StretchDraw(
        {kPhotoWidth / 4 + 1, kPhotoHeight / 4 + 1, 3 * kPhotoWidth / 4, 3 * kPhotoHeight / 4},
        flower);
  }
  c.StretchDraw(photo, flower);
}

}  // namespace pb
