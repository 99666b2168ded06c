// A round push button that shows one of four glyphs for its state and reports clicks.
#pragma once
#include "toolkit/Control.h"

namespace pb {

enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

class RoundButton : public Control {
 public:
  explicit RoundButton(Control* parent = nullptr) : Control(parent) {}

  // Four square glyphs side by side: normal, hover, pressed, disabled. Each is drawn centred
  // in the button; pixels of the strip's bottom-left colour are transparent.
  const Bitmap& Glyphs() const { return glyphs_; }
  void SetGlyphs(Bitmap strip);

  ButtonState State() const;

  // Only the disc inscribed in the control's rectangle takes the pointer.
  bool HitTest(int x, int y) const override;

  void MouseDown(const MouseEvent& e) override;
  void MouseUp(const MouseEvent& e) override;
  void MouseMove(const MouseEvent& e) override;
  void MouseEnter() override;
  void MouseLeave() override;

  void Paint(Bitmap& target, Point origin, const Rect& clip) const override;

 private:
  void SetFlags(bool hover, bool pressed);

  Bitmap glyphs_;
  bool hover_ = false;    // the pointer is over the disc
  bool pressed_ = false;  // the left button went down on the button and is still down
};

}  // namespace pb
