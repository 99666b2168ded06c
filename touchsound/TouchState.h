// What the touch tests remember between touch frames: the last two contact tables and each
// test's gesture state. One instance lives for the whole run.
#pragma once
#include <array>

namespace pb {

enum TouchPhase : int { PhaseNone = 0, PhaseDown = 1, PhaseMove = 2, PhaseUp = 3 };

// A contact as the tests see it: its phase on the surface and its screen pixel.
struct TouchPoint {
  int Phase = PhaseNone;
  int X = 0, Y = 0;
  // Down or moving: the finger is on the surface.
  bool Touching() const { return Phase == PhaseDown || Phase == PhaseMove; }
  // None or lifted.
  bool Free() const { return Phase == PhaseNone || Phase == PhaseUp; }
};

constexpr int kTouchSlots = 5;
constexpr int kTouchVariants = 6;  // variants 0 to 5 of family 25 are touch tests

// Written only by the touch tests: their set-ups reset parts of it, the touch handler fills the
// tables, the steps keep the gesture state.
struct TouchState {
  std::array<TouchPoint, kTouchSlots> TouchPoints{};
  std::array<TouchPoint, kTouchSlots> PreviousTouchPoints{};
  bool TouchTestPassed = false;
  int TouchPointCount = 0;
  int PanOffsetX = -177, PanOffsetY = -150;
  bool GestureActive = false;
  int PinchStartDistance = 0, PinchDistance = 0;
  int RotateDirection = 1;
  float RotateStartAngle = 0, RotateAngle = 0, RotateTotalAngle = 0;
};

}  // namespace pb
