// What the touch tests remember between touch frames: the last two contact tables and each
// test's gesture state. One instance lives for the whole run.
#pragma once
#include <array>

#include "toolkit/base/Geometry.h"

namespace pb {

// Where a contact is on the surface: None for an empty slot or a contact outside it.
enum class TouchPhase { None, Down, Move, Up };

// A contact as the tests see it: its phase on the surface and its screen pixel.
struct TouchPoint {
  TouchPhase Phase = TouchPhase::None;
  int X = 0, Y = 0;
  // Down or moving: the finger is on the surface.
  bool Touching() const { return Phase == TouchPhase::Down || Phase == TouchPhase::Move; }
  // None or lifted.
  bool Free() const { return !Touching(); }
};

constexpr int kTouchSlots = 5;
// The pan test's first view of the photograph: its top-left corner off the surface's.
constexpr Point kPanStart{-177, -150};

// Written only by the touch tests: their set-ups reset parts of it, the touch handler fills the
// tables, the steps keep the gesture state.
struct TouchState {
  std::array<TouchPoint, kTouchSlots> TouchPoints{};
  std::array<TouchPoint, kTouchSlots> PreviousTouchPoints{};
  bool TouchTestPassed = false;
  int TouchPointCount = 0;
  int PanOffsetX = kPanStart.X, PanOffsetY = kPanStart.Y;
  bool GestureActive = false;
  int PinchStartDistance = 0, PinchDistance = 0;
  int RotateDirection = 1;
  float RotateStartAngle = 0, RotateAngle = 0, RotateTotalAngle = 0;
};

}  // namespace pb
