// Dispatch from a test to its family's drawing, and the headless render of a test screen.
#include "patterns/Patterns.h"
#include "patterns/Persistence.h"
#include "toolkit/text/FontEngine.h"

namespace pb {

// Draws straight onto the caller's canvas and leaves its pen, brush and font as the family's
// drawing last set them.
void DrawTest(Canvas& fond, TestId test) {
  // The glyphs this drawing uses stay cached until it is done, however many it needs.
  FontEngine::Drawing drawing;
  const int family = test.Family(), variant = test.Variant();
  switch (family) {
    case 1: return DrawMainTestPicture(fond);
    case 2: return DrawSolidColor(fond, variant);
    case 3: return DrawMoire(fond, variant);
    case 4: return DrawVerticalLines1px(fond, variant);
    case 5: return DrawAlternateDots(fond, variant);
    case 6: return DrawVerticalLines2px(fond, variant);
    case 7: return DrawBlackToColorScale(fond, variant);
    case 8: return DrawBwToColorScale(fond, variant);
    case 9: return DrawGammaTest(fond, variant);
    case 10: return DrawFontTest(fond, variant);
    case 11: return DrawBwFontTest(fond, variant);
    case 12: return DrawSquarePattern(fond, variant);
    case 13: return DrawLevelScale(fond, variant);
    case 14: return DrawDotGrid(fond, variant);
    case 15: return DrawColoredCircle(fond, variant);
    // One drawing serves these three families, so it also takes the family number to tell them
    // apart.
    case 16:
    case 17:
    case 18: return DrawLevelSteps(fond, family, variant);
    case 19: return DrawGradientLines(fond, variant);
    case 20: return DrawLevelGrid(fond, variant);
    case 21: return DrawLineGrid(fond, variant);
    case 22: return DrawPixelPairs(fond, variant);
    case 23: return DrawPersistenceAndBars(fond, variant);
    case 24: return DrawTestPhoto(fond, variant);
    // Family 25 ends here. The exception passes through RenderTest too, so its caller gets no
    // bitmap.
    default: throw NotBuiltError("the touch and speaker tests have no headless picture yet");
  }
}

// Covers the families that have a case in DrawTest; extend the range along with the switch.
bool PaintsWholeScreen(int family) { return family >= 1 && family <= 24; }

Bitmap RenderTest(TestId test, int width, int height, int dpi) {
  Bitmap screen(width, height, clWhite);
  Canvas fond(screen);
  // Set before drawing because text layout scales with it: the font tests' 20-pixel line pitch at
  // 96 DPI becomes 40 at 192.
  fond.Font.PixelsPerInch = dpi;
  DrawTest(fond, test);
  // Comes after the test's own picture, which would otherwise paint over the squares.
  DrawMovingSquares(fond, test, kStartLefts);
  return screen;
}

}  // namespace pb
