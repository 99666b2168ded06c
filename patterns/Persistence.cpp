// The moving squares of the persistence tests: placement, tick and drawing over fond.
#include "patterns/Persistence.h"

namespace pb {

bool IsPersistenceTest(int family, int variant) {
  return family == kPersistenceFamily && (variant == 0 || variant == 1);
}

bool SquareShown(const MovingSquare& square, int family, int variant) {
  return IsPersistenceTest(family, variant) && square.Variant == variant;
}

int SquareTop(const MovingSquare& square, int screenHeight) {
  return screenHeight / 2 + square.TopFromMiddle;
}

Bitmap SquarePicture(const MovingSquare& square) {
  return Bitmap(kSquareSide, kSquareSide, square.Colour);
}

int NextSquareLeft(int left, int step, int screenWidth) {
  return left < screenWidth - kSquareSide ? left + step : 0;
}

void TickSquares(int family, int variant, int screenWidth, SquareLefts& lefts) {
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i)
    if (SquareShown(kMovingSquares[i], family, variant))
      lefts[i] = NextSquareLeft(lefts[i], kMovingSquares[i].Step, screenWidth);
}

void DrawMovingSquares(Canvas& fond, int family, int variant, const SquareLefts& lefts) {
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) {
    const MovingSquare& square = kMovingSquares[i];
    if (!SquareShown(square, family, variant)) continue;
    fond.Draw(lefts[i], SquareTop(square, fond.Height()), SquarePicture(square));
  }
}

}  // namespace pb
