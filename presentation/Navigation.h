// Screen-edge geometry of the test screen: the four bands, the click zones and the arrows.
#pragma once
#include "patterns/TestId.h"
#include "toolkit/base/Geometry.h"

namespace pb {

constexpr int kSideArrowWidth = 64, kSideArrowHeight = 100;  // aleft, aright
constexpr int kEndArrowWidth = 100, kEndArrowHeight = 64;    // aup, adown

// Band limits: a quarter and three quarters of each side, truncated.
struct Bands {
  int W4, W34, H4, H34;
  static Bands Of(int screenWidth, int screenHeight) {
    return {screenWidth / 4, (3 * screenWidth) / 4, screenHeight / 4, (3 * screenHeight) / 4};
  }
};

enum class Zone { Left, Right, Top, Bottom, Centre };

// Where a left click lands: the side bands span the full height and win the corners; the
// band lines themselves belong to the centre.
Zone ClickZone(const Bands& b, int x, int y);

enum class Arrow { Left, Right, Up, Down };

// Whether the pointer at (x, y) lies in the arrow's band (strict comparisons: the corners and
// the band lines show no arrow).
bool InArrowBand(const Bands& b, Arrow arrow, int x, int y);

// Whether the arrow is withheld at this end of the stepping range.
bool ArrowAtEnd(Arrow arrow, TestId test);

// Top-left of the arrow, centred in the middle of its band.
// scale: the whole interface scale the arrows are drawn at (their sizes times it).
Point ArrowPosition(Arrow arrow, int screenWidth, int screenHeight, int scale = 1);

}  // namespace pb
