// A control that follows the pointer's hover and left-button press, for buttons: it repaints
// when either changes what it shows and reports clicks through Control.
#pragma once
#include "toolkit/ui/Control.h"

namespace pb {

class PressableControl : public Control {
 public:
  explicit PressableControl(Control* parent = nullptr) : Control(parent) {}

  // The pointer is over the control (its hit test).
  bool Hover() const { return hover_; }
  // The left button went down on the control, is still down, and the pointer is over it.
  bool Pressed() const { return pressed_ && hover_; }

  void MouseDown(const MouseEvent& e) override;
  void MouseUp(const MouseEvent& e) override;
  void MouseMove(const MouseEvent& e) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void PressEnded() override;

 private:
  void SetPointerState(bool hover, bool pressed);

  bool hover_ = false;
  bool pressed_ = false;
};

}  // namespace pb
