// A round push button that shows one of four glyphs for its state and reports clicks.
#pragma once
#include "toolkit/ui/PressableControl.h"

namespace pb {

enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

class RoundButton : public PressableControl {
 public:
  explicit RoundButton(Control* parent = nullptr) : PressableControl(parent) {}

  // Four square glyphs side by side: normal, hover, pressed, disabled. Each is drawn centred
  // in the button; pixels of the strip's bottom-left colour are transparent.
  const Bitmap& Glyphs() const { return glyphs_; }
  void SetGlyphs(Bitmap strip);

  ButtonState State() const;

  // Only the disc inscribed in the control's rectangle takes the pointer.
  bool HitTest(int x, int y) const override;

  void Paint(Bitmap& target, Point origin, const Rect& clip) const override;

 private:
  Bitmap glyphs_;
};

}  // namespace pb
