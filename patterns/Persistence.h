// The six moving squares of the persistence tests (family 23, variants 0 and 1) and the timer
// tick that moves them. Pure logic over the squares' Left values, so the program's window can
// drive it from its timer and the headless renderer can draw the start positions.
#pragma once
#include <array>
#include <cstdint>

#include "patterns/TestId.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

struct MovingSquare {
  const char* Name;  // name of the image control on the main window
  int Variant;       // the family-23 variant that shows it
  TColor Colour;
  int TopFromMiddle;  // Top = ScreenHeight div 2 + TopFromMiddle
  int Step;           // pixels moved right per tick
  int LockedSpeed;    // pixels per second when the squares move once per refresh
};

constexpr int kPersistenceFamily = 23;
constexpr int kSquareSide = 32;
constexpr int kPersistenceTickMs = 40;
// Process priority code (real-time class) a persistence test asks for while it is shown.
constexpr int kPersistencePriority = 4;

// In the order a variant places its squares and a tick moves them: fastest (bottom) first.
inline constexpr std::array<MovingSquare, 6> kMovingSquares = {{
    {"negru32", 0, clBlack, 90, 16, 960},
    {"n2", 0, clBlack, -16, 8, 480},
    {"n3", 0, clBlack, -122, 4, 240},
    {"alb32", 1, clWhite, 90, 16, 960},
    {"a2", 1, clWhite, -16, 8, 480},
    {"a3", 1, clWhite, -122, 4, 240},
}};

// Left of each square, indexed like kMovingSquares. Every showing starts them all at 0.
using SquareLefts = std::array<int, kMovingSquares.size()>;
inline constexpr SquareLefts kStartLefts{};

// Whether the test animates squares: it then shows them, runs the 40 ms timer and wants the
// real-time priority class until the test is left.
bool IsPersistenceTest(TestId test);
// Whether the square is shown while test is the current test.
bool SquareShown(const MovingSquare& square, TestId test);
int SquareTop(const MovingSquare& square, int screenHeight);
// A solid square picture in the square's colour, as its image control holds it.
Bitmap SquarePicture(const MovingSquare& square);

// Where a square at left stands after one tick: one step right while left < width - 32,
// otherwise back to column 0 (so the last position may overhang the right edge).
int NextSquareLeft(int left, int step, int screenWidth);
// One timer tick: moves the squares of the current persistence test; nothing otherwise.
void TickSquares(TestId test, int screenWidth, SquareLefts& lefts);

// Frame-locked motion: the squares move once per refresh at their LockedSpeed. Where that
// speed is within 1% of whole pixels per refresh (960 px/s at 60 Hz: 16), every step is that
// whole number; otherwise a square stands at the whole pixels it has covered since the start,
// so steps differ by at most one pixel and the speed stays exact.
struct LockedMotion {
  // Pixels each square moves this refresh (0 for squares the test does not show).
  SquareLefts Steps(TestId test, double hz);
  std::int64_t Refreshes = 0;  // since the squares started
};
// One refresh of frame-locked motion: the squares of the current persistence test move by
// their steps and wrap as the timer's tick wraps them.
void StepLockedSquares(TestId test, int screenWidth, double hz, LockedMotion& motion,
                       SquareLefts& lefts);

// Draws the shown squares of the test at the given Left values over fond.
void DrawMovingSquares(Canvas& fond, TestId test, const SquareLefts& lefts);

}  // namespace pb
