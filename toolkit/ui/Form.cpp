// Top-level surface with a background colour and an opacity.
#include "toolkit/ui/Form.h"

#include <algorithm>

#include "toolkit/raster/Blit.h"
#include "toolkit/ui/Compositor.h"

namespace pb {

// PixelAt answers from a cached composition of the form, rebuilt once the form's revision or size
// no longer matches it.
Form::Form() : Control(nullptr) {}

void Form::SetColor(TColor colour) {
  if (colour == colour_) return;
  colour_ = colour;
  Invalidate();
}

void Form::SetAlphaBlendValue(int alpha) {
  // Clamping comes before the comparison, so asking for 300 on a form already at 255 changes
  // nothing and causes no repaint.
  alpha = std::clamp(alpha, 0, 255);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Invalidate();
}

TColor Form::PixelAt(int x, int y) const {
  if (composedRevision_ != Revision() || composed_.Width() != Width() ||
      composed_.Height() != Height()) {
    composed_ = ComposeForm(*this);
    composedRevision_ = Revision();
  }
  return composed_.GetPixel(x, y);
}

void Form::Paint(Bitmap& target, Point, const Rect& clip) const {
  FillPixels(target, clip, colour_);
}

}  // namespace pb
