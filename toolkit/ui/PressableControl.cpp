// Hover and press tracking shared by the buttons.
#include "toolkit/ui/PressableControl.h"

namespace pb {

// Tracks hover and press from pointer events and repaints only when what Hover or Pressed reports
// has changed. The mouse handlers update this state before passing the event to Control, so
// handlers run from there see the new state.
void PressableControl::SetPointerState(bool hover, bool pressed) {
  bool hoverBefore = Hover(), pressedBefore = Pressed();
  hover_ = hover;
  pressed_ = pressed;
  if (Hover() != hoverBefore || Pressed() != pressedBefore) Invalidate();
}

void PressableControl::MouseDown(const MouseEvent& e) {
  if (e.Button == MouseButton::Left) SetPointerState(HitTest(e.X, e.Y), true);
  Control::MouseDown(e);
}

void PressableControl::MouseUp(const MouseEvent& e) {
  if (e.Button == MouseButton::Left) SetPointerState(HitTest(e.X, e.Y), false);
  Control::MouseUp(e);
}

void PressableControl::MouseMove(const MouseEvent& e) {
  // A captured pointer can move outside the control during a press, so hover is tested by
  // position.
  SetPointerState(HitTest(e.X, e.Y), pressed_);
  Control::MouseMove(e);
}

void PressableControl::MouseEnter() {
  SetPointerState(true, pressed_);
  Control::MouseEnter();
}

void PressableControl::MouseLeave() {
  SetPointerState(false, pressed_);
  Control::MouseLeave();
}

// Clears the press without going through MouseUp; hover stays as it was.
void PressableControl::PressEnded() { SetPointerState(hover_, false); }

}  // namespace pb
