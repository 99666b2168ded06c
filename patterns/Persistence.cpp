// The moving squares of the persistence tests: placement, tick and drawing over fond.
#include "patterns/Persistence.h"

#include <cmath>

namespace pb {

// Squares are stepped and painted from one table: lefts and steps share the indexes of
// kMovingSquares, and SquareShown picks the entries the current test uses. The timer path adds
// each square's fixed Step. The locked path takes its steps from LockedMotion, whose refresh count
// carries over between calls, so Steps must run once per refresh.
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

// On a 1366-wide screen the limit is 1334: step 16 takes 1328 to 1344, and the next call returns
// 0.
int NextSquareLeft(int left, int step, int screenWidth) {
  return left < screenWidth - kSquareSide ? left + step : 0;
}

void TickSquares(TestId test, int screenWidth, SquareLefts& lefts) {
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i)
    if (SquareShown(kMovingSquares[i], test))
      lefts[i] = NextSquareLeft(lefts[i], kMovingSquares[i].Step, screenWidth);
}

SquareLefts LockedMotion::Steps(TestId test, double hz) {
  SquareLefts steps{};
  if (hz <= 0) return steps;
  // Pixels covered after n refreshes; the product comes first so that 144 refreshes at 144 Hz
  // are exactly one second.
  auto covered = [hz](int speed, std::int64_t n) {
    // The small addition keeps floor from losing a pixel when rounding leaves the quotient just
    // under a whole number.
    return std::int64_t(std::floor(double(n) * speed / hz + 1e-9));
  };
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) {
    if (!SquareShown(kMovingSquares[i], test)) continue;
    const int speed = kMovingSquares[i].LockedSpeed;
    const double perRefresh = speed / hz, whole = std::round(perRefresh);
    // 960 at 59.94 Hz gives 16.016, so 16; 240 at 144 Hz gives 1.67, so totals 1, 3, 5 yield steps
    // 1, 2, 2.
    if (whole >= 1 && std::abs(perRefresh - whole) <= perRefresh / 100)
      steps[i] = int(whole);
    else
      steps[i] = int(covered(speed, Refreshes + 1) - covered(speed, Refreshes));
  }
  // Counted after the loop, so all squares measure their step over the same refresh.
  ++Refreshes;
  return steps;
}

void StepLockedSquares(TestId test, int screenWidth, double hz, LockedMotion& motion,
                       SquareLefts& lefts) {
  const SquareLefts steps = motion.Steps(test, hz);
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i)
    if (SquareShown(kMovingSquares[i], test))
      lefts[i] = NextSquareLeft(lefts[i], steps[i], screenWidth);
}

void DrawMovingSquares(Canvas& fond, TestId test, const SquareLefts& lefts) {
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) {
    const MovingSquare& square = kMovingSquares[i];
    if (!SquareShown(square, test)) continue;
    fond.Draw(lefts[i], SquareTop(square, fond.Height()), SquarePicture(square));
  }
}

}  // namespace pb
