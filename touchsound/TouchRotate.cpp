// The rotate test's step: the angle of the line through the first two contacts turns the
// photograph by as much as that line turned since the last step.
#include <algorithm>
#include <cmath>

#include "touchsound/RotateBitmap.h"
#include "touchsound/TestPictures.h"
#include "touchsound/TouchTests.h"

namespace pb {

// Only called when the two contacts lie on different pixels.
float TouchTests::ContactAngle() const {
  const TouchPoint &a = t_.TouchPoints[0], &b = t_.TouchPoints[1];
  const double dx = double(a.X) - b.X, dy = double(a.Y) - b.Y;
  const double sine = dx * t_.RotateDirection / std::sqrt(dx * dx + dy * dy);
  return float(std::asin(std::clamp(sine, -1.0, 1.0)));
}

void TouchTests::RotateStep() {
  const TouchPoint &a = t_.TouchPoints[0], &b = t_.TouchPoints[1];
  if (a.X == b.X && a.Y == b.Y) return;  // no line, no angle
  if (GestureStarts()) {
    t_.GestureActive = true;
    t_.RotateDirection = a.X - b.X > 0 ? -1 : 1;
    t_.RotateStartAngle = ContactAngle();
  }
  if (a.Free() || b.Free()) t_.GestureActive = false;
  if (!t_.GestureActive) {
    t_.RotateAngle = t_.RotateStartAngle = 0;
  } else if (SlotMoved(0) || SlotMoved(1)) {
    t_.RotateAngle = ContactAngle();
  }
  if (t_.RotateStartAngle != 0 && t_.RotateAngle != t_.RotateStartAngle) TurnPhotograph();
}

void TouchTests::TurnPhotograph() {
  Bitmap& scratch = s_.WorkBitmap;
  scratch.Resize(kFlowerWidth, kFlowerHeight, clBlack);
  Canvas(scratch).StretchDraw(
      {kFlowerWidth / 4, kFlowerHeight / 4, 3 * kFlowerWidth / 4, 3 * kFlowerHeight / 4},
      FlowerPicture());
  const float total = t_.RotateTotalAngle - (t_.RotateAngle - t_.RotateStartAngle);
  work_.SetPicture(RotateBitmap(scratch, clBlack, total));
  surfaceBrush_ = clBlack;
  t_.RotateTotalAngle = total;
  t_.RotateStartAngle = t_.RotateAngle;
  host_.PresentNow();
  if (!t_.TouchTestPassed) PassTouchTest();
}

}  // namespace pb
