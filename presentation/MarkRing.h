// A pixel mark on the screen: a small two-tone ring around the marked pixel that leaves the
// pixel and its eight neighbours as the test drew them.
#pragma once
#include "toolkit/ui/Control.h"

namespace pb {

constexpr int kMarkRingRadius = 7;

// Whether the ring covers the pixel (dx, dy) from the marked one, and in which tone: 1 white
// (inner), 2 black (outer), 0 not at all.
int MarkRingTone(int dx, int dy);

class MarkRing : public Control {
 public:
  // A ring around (x, y) of parent.
  MarkRing(Control* parent, int x, int y);
  void Paint(Bitmap& target, Point origin, const Rect& clip) const override;
};

}  // namespace pb
