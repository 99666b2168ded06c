// The six moving squares of the persistence tests (family 23, variants 0 and 1) and the timer
// tick that moves them. Pure logic over the squares' Left values, so the program's window can
// drive it from its timer and the headless renderer can draw the start positions.
#pragma once
#include <array>

#include "patterns/TestId.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

struct MovingSquare {
  const char* Name;  // name of the image control on the main window
  int Variant;       // the family-23 variant that shows it
  TColor Colour;
  int TopFromMiddle;  // Top = ScreenHeight div 2 + TopFromMiddle
  int Step;           // pixels moved right per tick
};

constexpr int kPersistenceFamily = 23;
constexpr int kSquareSide = 32;
constexpr int kPersistenceTickMs = 40;
// Process priority code (real-time class) a persistence test asks for while it is shown.
constexpr int kPersistencePriority = 4;

// In the order a variant places its squares and a tick moves them: fastest (bottom) first.
inline constexpr std::array<MovingSquare, 6> kMovingSquares = {{
    {"negru32", 0, clBlack, 90, 16},
    {"n2", 0, clBlack, -16, 8},
    {"n3", 0, clBlack, -122, 4},
    {"alb32", 1, clWhite, 90, 16},
    {"a2", 1, clWhite, -16, 8},
    {"a3", 1, clWhite, -122, 4},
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

// Draws the shown squares of the test at the given Left values over fond.
void DrawMovingSquares(Canvas& fond, TestId test, const SquareLefts& lefts);

}  // namespace pb
