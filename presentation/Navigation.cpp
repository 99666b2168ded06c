// Band, zone and arrow rules of the test screen.
#include "presentation/Navigation.h"

namespace pb {

// Maps pointer positions on the test screen to navigation zones and arrows, all from the limits in
// Bands. ClickZone gives every point a zone and tests the sides first, so they win the corners,
// whereas InArrowBand leaves corners and band lines out. ArrowAtEnd and ArrowPosition then tell
// whether an arrow is withheld and where it is drawn.
Zone ClickZone(const Bands& b, int x, int y) {
  if (x < b.W4) return Zone::Left;
  if (x > b.W34) return Zone::Right;
  if (y < b.H4) return Zone::Top;
  if (y > b.H34) return Zone::Bottom;
  return Zone::Centre;
}

bool InArrowBand(const Bands& b, Arrow arrow, int x, int y) {
  bool middleRows = b.H4 < y && y < b.H34;
  bool middleColumns = b.W4 < x && x < b.W34;
  switch (arrow) {
    case Arrow::Left: return x < b.W4 && middleRows;
    case Arrow::Right: return x > b.W34 && middleRows;
    case Arrow::Up: return y < b.H4 && middleColumns;
    case Arrow::Down: return y > b.H34 && middleColumns;
  }
  return false;
}

bool ArrowAtEnd(Arrow arrow, TestId test) {
  switch (arrow) {
    case Arrow::Left: return test.IsFirst();
    case Arrow::Right: return test.IsLast();
    case Arrow::Up: return test.IsFirstFamily();
    case Arrow::Down: return test.IsLastFamily();
  }
  return false;
}

Point ArrowPosition(Arrow arrow, int w, int h, int scale) {
  Bands b = Bands::Of(w, h);
  const int sideW = kSideArrowWidth * scale, sideH = kSideArrowHeight * scale;
  const int endW = kEndArrowWidth * scale, endH = kEndArrowHeight * scale;
  switch (arrow) {
    case Arrow::Left: return {(b.W4 - sideW) / 2, (h - sideH) / 2};
    // The offset inside the left band is reused from W34 on: at 1920 x 1080 and scale 1, Left
    // lands at (208, 490) and Right at (1648, 490).
    case Arrow::Right: return {(b.W4 - sideW) / 2 + b.W34, (h - sideH) / 2};
    case Arrow::Up: return {(w - endW) / 2, (b.H4 - endH) / 2};
    case Arrow::Down: return {(w - endW) / 2, (b.H4 - endH) / 2 + b.H34};
  }
  return {};
}

}  // namespace pb
