// The moving squares of the persistence tests: placement, tick and drawing over fond.
#include "patterns/Persistence.h"

namespace pb {

bool IsPersistenceTest(TestId test) {
  return test.Family() == kPersistenceFamily && (test.Variant() == 0 || test.Variant() == 1);
}

bool SquareShown(const MovingSquare& square, TestId test) {
  return IsPersistenceTest(test) && square.Variant == test.Variant();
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

void TickSquares(TestId test, int screenWidth, SquareLefts& lefts) {
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i)
    if (SquareShown(kMovingSquares[i], test))
      lefts[i] = NextSquareLeft(lefts[i], kMovingSquares[i].Step, screenWidth);
}

void DrawMovingSquares(Canvas& fond, TestId test, const SquareLefts& lefts) {
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) {
    const MovingSquare& square = kMovingSquares[i];
    if (!SquareShown(square, test)) continue;
    fond.Draw(lefts[i], SquareTop(square, fond.Height()), SquarePicture(square));
  }
}

}  // namespace pb
