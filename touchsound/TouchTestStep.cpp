// The evaluation of the current touch test after every touch frame: discs, counts, panning,
// zooming, rotating and press-and-tap, each computed from the two latest contact tables.
#include <algorithm>
#include <cmath>
#include <string>

#include "touchsound/RotateBitmap.h"
#include "touchsound/TestPictures.h"
#include "touchsound/TouchTests.h"

namespace pb {

namespace {

constexpr TColor kDiscColour = 0x0000FFFF;
constexpr int kDiscRadius = 25;
// At -355 the 711-pixel photograph still reaches column 356, and at -300 its 601 rows still reach
// row 301, so the 355 x 300 window of the pan test stays covered at either bound.
constexpr int kPanLeftBound = -355, kPanTopBound = -300;
constexpr int kSmallestZoomHeight = 150, kZoomPassWidth = 600;
constexpr int kFivePointPassDelayMs = 50;

double Distance(const TouchPoint& a, const TouchPoint& b) {
  const double dx = double(a.X) - b.X, dy = double(a.Y) - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

std::string PointCountText(int count) {
  // Zero counts as singular here: "0 point", "1 point", "2 points".
  return std::to_string(count) + (count < 2 ? " point" : " points");
}

}  // namespace

void TouchTests::TouchTestStep() {
  // The touch handler runs this after frames in every screen, so a variant number is read as a
  // touch test only once the family matches.
  if (s_.CurrentTest.Family() != TestId::kTouchSoundFamily) return;
  using enum TouchSoundVariant;
  switch (TouchSoundVariantOf(s_.CurrentTest.Variant())) {
    case Touch: return TouchStep();
    case FivePoint: return FivePointStep();
    case Pan: return PanStep();
    case Zoom: return ZoomStep();
    case Rotate: return RotateStep();
    case PressAndTap: return PressAndTapStep();
    case Speaker: return;
  }
}

// Only the disc tests use this; their bitmap has the control's own size, so subtracting the corner
// is enough and no stretch factor enters.
Point TouchTests::OnSurface(const TouchPoint& p) const {
  return {p.X - work_.Left(), p.Y - work_.Top()};
}

void TouchTests::Disc(Point at) {
  Canvas c(work_.EditPicture());
  c.Brush = {kDiscColour, BrushStyle::Solid};
  c.Pen = {kDiscColour, 1, PenStyle::Solid};
  c.Ellipse(at.X - kDiscRadius, at.Y - kDiscRadius, at.X + kDiscRadius, at.Y + kDiscRadius);
  // Remembered because ResizeSurface fills newly gained area with the last brush colour.
  surfaceBrush_ = kDiscColour;
}

// Follows slot 0 alone. A finger that slides off the surface gets phase None, so lifting it out
// there does not pass the test.
void TouchTests::TouchStep() {
  const TouchPoint &now = t_.TouchPoints[0], &before = t_.PreviousTouchPoints[0];
  if (before.Free() && now.Phase == TouchPhase::Down) Disc(OnSurface(now));
  if (before.Touching() && now.Phase == TouchPhase::Up && !t_.TouchTestPassed) PassTouchTest();
}

void TouchTests::FivePointStep() {
  t_.TouchPointCount = 0;
  for (const TouchPoint& p : t_.TouchPoints) {
    if (!p.Touching()) continue;
    ++t_.TouchPointCount;
    Disc(OnSurface(p));
  }
  if (!t_.TouchTestPassed) host_.SetBarTitle(PointCountText(t_.TouchPointCount));
  if (t_.TouchPointCount == kTouchSlots) {
    // Shows the fifth disc before the delayed pass changes the bar.
    host_.PresentNow();
    PassLater(kFivePointPassDelayMs);
  }
}

// Passing takes a move beyond an edge, not just up to it: from -177 with bound -355, a delta of
// -178 lands on -355 without passing, while -180 gives -357, is held at -355 and passes.
void TouchTests::PanAxis(int& offset, int delta, int bound) {
  if (offset + delta < bound) {
    offset = bound;
    if (!t_.TouchTestPassed) PassTouchTest();
  } else {
    offset += delta;
  }
  if (offset > 0) {
    offset = 0;
    if (!t_.TouchTestPassed) PassTouchTest();
  }
}

void TouchTests::PanStep() {
  const TouchPoint &now = t_.TouchPoints[0], &before = t_.PreviousTouchPoints[0];
  if (!before.Touching() || now.Phase != TouchPhase::Move) return;
  const int dx = now.X - before.X, dy = now.Y - before.Y;
  if (dx == 0 && dy == 0) return;
  PanAxis(t_.PanOffsetX, dx, kPanLeftBound);
  PanAxis(t_.PanOffsetY, dy, kPanTopBound);
  Canvas(work_.EditPicture()).Draw(t_.PanOffsetX, t_.PanOffsetY, FlowerPicture());
}

bool TouchTests::GestureStarts() const {
  return !t_.GestureActive && t_.TouchPoints[0].Touching() && t_.TouchPoints[1].Touching();
}

// Slot k was on the surface before and moves now.
bool TouchTests::SlotMoved(int k) const {
  return t_.PreviousTouchPoints[k].Touching() && t_.TouchPoints[k].Phase == TouchPhase::Move;
}

void TouchTests::ZoomStep() {
  const int d = int(std::lrint(Distance(t_.TouchPoints[0], t_.TouchPoints[1])));
  if (GestureStarts()) {
    t_.GestureActive = true;
    t_.PinchStartDistance = d;
  }
  // A contact outside the surface is also free, so sliding one finger off ends the pinch, and the
  // distance to an empty slot is never used.
  if (t_.TouchPoints[0].Free() || t_.TouchPoints[1].Free()) t_.GestureActive = false;
  if (!t_.GestureActive) {
    t_.PinchDistance = t_.PinchStartDistance = 0;
  } else if (SlotMoved(0) || SlotMoved(1)) {
    t_.PinchDistance = d;
  }
  if (t_.PinchStartDistance == 0 || t_.PinchDistance == t_.PinchStartDistance) return;
  const int g = t_.PinchDistance - t_.PinchStartDistance;
  // Both sides grow by the same number of pixels, not in proportion: from 355 x 300, a total
  // growth of 245 gives 600 x 545 and passes.
  const int width = work_.Width() + g, height = work_.Height() + g;
  // The width is bounded by the screen's as the height is, so that a portrait screen holds the
  // surface too; and as steps of g div 2 do not keep it centred, it is kept on the screen.
  if (height <= s_.ScreenHeight && width <= s_.ScreenWidth && height >= kSmallestZoomHeight) {
    // The size check above keeps both upper limits at zero or more, which std::clamp needs.
    work_.SetBounds(std::clamp(work_.Left() - g / 2, 0, s_.ScreenWidth - width),
                    std::clamp(work_.Top() - g / 2, 0, s_.ScreenHeight - height), width, height);
    if (work_.Width() >= kZoomPassWidth && !t_.TouchTestPassed) PassTouchTest();
  }
  // Moves on even when the new size was refused, so refused movement is dropped rather than saved
  // up for a later jump.
  t_.PinchStartDistance = t_.PinchDistance;
}

void TouchTests::PressAndTapStep() {
  const TouchPoint &first = t_.TouchPoints[0], &second = t_.TouchPoints[1];
  // Needs a fresh press in slot 0; a finger already resting there cannot start the gesture.
  if (!t_.GestureActive && t_.PreviousTouchPoints[0].Free() && first.Phase == TouchPhase::Down)
    t_.GestureActive = true;
  if (first.Free()) t_.GestureActive = false;
  if (!t_.GestureActive || !t_.PreviousTouchPoints[1].Touching() ||
      second.Phase != TouchPhase::Up || t_.TouchTestPassed)
    return;
  ResizeSurface(kFlowerWidth, kFlowerHeight);
  work_.SetBounds((s_.ScreenWidth - kFlowerWidth) / 2, (s_.ScreenHeight - kFlowerHeight) / 2,
                  kFlowerWidth, kFlowerHeight);
  work_.SetStretch(true);
  Canvas(work_.EditPicture()).StretchDraw({0, 0, kFlowerWidth, kFlowerHeight}, FlowerPicture());
  // Comes last because it presents the screen, which by then holds the enlarged photograph.
  PassTouchTest();
}

}  // namespace pb
