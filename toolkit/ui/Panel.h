// A container control filled with one background colour.
#pragma once
#include "toolkit/ui/Control.h"

namespace pb {

class Panel : public Control {
 public:
  explicit Panel(Control* parent = nullptr) : Control(parent) {}

  TColor Color() const { return colour_; }
  void SetColor(TColor colour);

  void Paint(Bitmap& target, Point origin, const Rect& clip) const override;
  bool Opaque() const override { return true; }

 private:
  TColor colour_ = 0x00F0F0F0;
};

}  // namespace pb
