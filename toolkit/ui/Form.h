// A top-level surface: the window's full-screen form, or an overlay above it with its own
// opacity. Receives key presses while it is the topmost showing form, and close requests.
#pragma once
#include <functional>
#include <string>

#include "toolkit/raster/Bitmap.h"
#include "toolkit/ui/Control.h"

namespace pb {

class Form : public Control {
 public:
  Form();

  std::string Caption;

  TColor Color() const { return colour_; }
  void SetColor(TColor colour);
  // Opacity over what lies beneath: 255 opaque, 0 invisible.
  int AlphaBlendValue() const { return alpha_; }
  void SetAlphaBlendValue(int alpha);

  // Key presses reach the topmost showing form.
  std::function<void(const KeyEvent&)> OnKeyDown;
  std::function<void(const KeyEvent&)> OnKeyUp;
  // The window manager (or the session) asked the window to close. The program ends after
  // this handler returns; ending the program by other means does not call it.
  std::function<void()> OnClose;

  // The form's own composed pixel at (x, y) in its coordinates (its colour, its controls),
  // not blended with anything beneath; black outside the form.
  TColor PixelAt(int x, int y) const;

  void Paint(Bitmap& target, Point origin, const Rect& clip) const override;
  bool Opaque() const override { return true; }

 private:
  TColor colour_ = clBlack;
  int alpha_ = 255;
  mutable Bitmap composed_;
  mutable std::uint64_t composedRevision_ = 0;
};

}  // namespace pb
