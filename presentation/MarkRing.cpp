// The mark ring's pixels.
#include "presentation/MarkRing.h"

namespace pb {

namespace {

// Not a colour of the ring: it marks the pixels the test shows through.
constexpr TColor kSeeThrough = 0x00FE01FD;

const Bitmap& RingPicture() {
  static const Bitmap ring = [] {
    const int side = 2 * kMarkRingRadius + 1;
    Bitmap b(side, side, kSeeThrough);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (int tone = MarkRingTone(x - kMarkRingRadius, y - kMarkRingRadius))
          b.SetPixel(x, y, tone == 1 ? clWhite : clBlack);
    return b;
  }();
  return ring;
}

}  // namespace

int MarkRingTone(int dx, int dy) {
  int d2 = dx * dx + dy * dy;
  if (d2 >= 9 && d2 < 20) return 1;
  if (d2 >= 20 && d2 <= kMarkRingRadius * kMarkRingRadius) return 2;
  return 0;
}

MarkRing::MarkRing(Control* parent, int x, int y) : Image(parent) {
  SetIgnoresMouse(true);
  SetTransparent(true);
  SetTransparentColor(kSeeThrough);
  SetPicture(RingPicture());
  SetBounds(x - kMarkRingRadius, y - kMarkRingRadius, 2 * kMarkRingRadius + 1,
            2 * kMarkRingRadius + 1);
}

}  // namespace pb
