// A pixel mark on the screen: a small two-tone ring around the marked pixel that leaves the
// pixel and its neighbours within two pixels as the test drew them.
#pragma once
#include "toolkit/ui/Image.h"

namespace pb {

constexpr int kMarkRingRadius = 7;

// Whether the ring covers the pixel (dx, dy) from the marked one, and in which tone: 1 white
// (inner), 2 black (outer), 0 not at all.
int MarkRingTone(int dx, int dy);

// The ring is a picture whose uncovered pixels are left transparent, so that the test shows
// through them wherever the ring lies.
class MarkRing : public Image {
 public:
  // A ring around (x, y) of parent.
  MarkRing(Control* parent, int x, int y);
};

}  // namespace pb
