// The drawing of every test family. Each drawing takes the fresh full-screen canvas of `fond`
// (white, default pen, brush and font) and the variant; screen size is the canvas size.
#pragma once
#include <stdexcept>
#include <string>

#include "patterns/TestId.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

// Raised by a drawing whose test cannot be shown by this build.
struct NotBuiltError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Level l of 0..255 in every channel the variant's hue lights (0 neutral, 1 magenta, 2 yellow,
// 3 cyan, 4 red, 5 green, 6 blue).
TColor LevelColour(int variant, int level);

// Copies picture unscaled at every multiple of pitch over the canvas, columns outermost.
void TilePicture(Canvas& canvas, const Bitmap& picture, int pitch);

// Pixel structure.
void DrawSolidColor(Canvas& fond, int variant);
void DrawMoire(Canvas& fond, int variant);
void DrawVerticalLines1px(Canvas& fond, int variant);
void DrawAlternateDots(Canvas& fond, int variant);
void DrawVerticalLines2px(Canvas& fond, int variant);
void DrawPixelPairs(Canvas& fond, int variant);
// Geometry.
void DrawSquarePattern(Canvas& fond, int variant);
void DrawDotGrid(Canvas& fond, int variant);
void DrawColoredCircle(Canvas& fond, int variant);
void DrawLineGrid(Canvas& fond, int variant);
// Text.
void DrawFontTest(Canvas& fond, int variant);
void DrawBwFontTest(Canvas& fond, int variant);
// Composite picture.
void DrawMainTestPicture(Canvas& fond);
// Ramps, scales and grids.
void DrawBlackToColorScale(Canvas& fond, int variant);
void DrawBwToColorScale(Canvas& fond, int variant);
void DrawLevelScale(Canvas& fond, int variant);
void DrawGradientLines(Canvas& fond, int variant);
void DrawLevelGrid(Canvas& fond, int variant);
void DrawLevelSteps(Canvas& fond, int family, int variant);
void DrawGammaTest(Canvas& fond, int variant);
// Family 23 without its moving squares; see Persistence.h for those.
void DrawPersistenceAndBars(Canvas& fond, int variant);
// Family 24.
void DrawTestPhoto(Canvas& fond, int variant);

// Whether the family's drawing paints every pixel of the screen, so that a canvas needs no
// white beneath it first (families 1 to 24 do).
bool PaintsWholeScreen(int family);

// Runs the drawing of the test on a fresh canvas. Throws NotBuiltError for tests this build
// cannot draw.
void DrawTest(Canvas& fond, TestId test);

// What a width x height screen shows right after the test is drawn: fond with the controls
// the drawing shows over it, without the information bar. Text sizes become pixels at dpi,
// the screen's logical DPI.
Bitmap RenderTest(TestId test, int width, int height, int dpi = 96);

}  // namespace pb
