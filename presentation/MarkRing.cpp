// The mark ring's pixels.
#include "presentation/MarkRing.h"

namespace pb {

int MarkRingTone(int dx, int dy) {
  int d2 = dx * dx + dy * dy;
  if (d2 >= 9 && d2 < 20) return 1;
  if (d2 >= 20 && d2 <= kMarkRingRadius * kMarkRingRadius) return 2;
  return 0;
}

MarkRing::MarkRing(Control* parent, int x, int y) : Control(parent) {
  SetIgnoresMouse(true);
  SetBounds(x - kMarkRingRadius, y - kMarkRingRadius, 2 * kMarkRingRadius + 1,
            2 * kMarkRingRadius + 1);
}

void MarkRing::Paint(Bitmap& target, Point origin, const Rect& clip) const {
  for (int y = clip.Top; y < clip.Bottom; ++y) {
    for (int x = clip.Left; x < clip.Right; ++x) {
      int tone = MarkRingTone(x - origin.X - kMarkRingRadius, y - origin.Y - kMarkRingRadius);
      if (tone != 0) target.SetPixel(x, y, tone == 1 ? clWhite : clBlack);
    }
  }
}

}  // namespace pb
