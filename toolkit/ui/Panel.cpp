// Container control with a solid background.
#include "toolkit/ui/Panel.h"

#include "toolkit/raster/Blit.h"

namespace pb {

void Panel::SetColor(TColor colour) {
  if (colour == colour_) return;
  colour_ = colour;
  Invalidate();
}

void Panel::Paint(Bitmap& target, Point, const Rect& clip) const {
  FillPixels(target, clip, colour_);
}

}  // namespace pb
