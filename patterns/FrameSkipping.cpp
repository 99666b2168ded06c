// Drawing the frame-skipping test.
#include "patterns/FrameSkipping.h"

#include <string>

#include "patterns/TextHelpers.h"

namespace pb {

namespace {

constexpr TColor kUnlit = 0x303030, kLit = clWhite, kText = 0xC0C0C0;

const char* const kHowToRead[] = {
    "One box is lit per refresh, left to right, round and round.",
    "Photograph the screen with an exposure longer than one round (1/4 s or longer at 60 Hz).",
    "Every box lit once and equally bright: no frame was skipped.",
    "A dark box is a skipped frame; a brighter one is a frame the display showed twice.",
    "Escape returns to the gallery.",
};

const char* const kNotInStep[] = {
    "Presentation is not synchronised with the display here, so this test cannot run.",
    "It needs a GPU renderer with vertical sync, or a Wayland compositor.",
    "Escape returns to the gallery.",
};

// N is deduced from the array, so the two texts can differ in length without a count being passed.
template <std::size_t N>
void Lines(Canvas& fond, int top, const char* const (&lines)[N]) {
  for (const char* line : lines) {
    fond.TextOut((fond.Width() - fond.TextWidth(line)) / 2, top, line);
    top += fond.TextHeight(line) * 3 / 2;
  }
}

}  // namespace

Rect FrameSkippingBox(int k, int screenWidth, int screenHeight) {
  // Ten boxes and nine half-box gaps take 29 half-boxes; one more on each side as margin.
  const int side = 2 * screenWidth / 31;
  // At 1920 wide, side is 123, the row takes 1783 pixels and box 0 starts at 68. Boxes are one and
  // a half sides apart; multiplying by k before halving keeps the rounding from adding up, so box
  // 9 starts at 68 + 1660 = 1728, not 68 + 9 * 184 = 1724.
  const int left = (screenWidth - (29 * side) / 2) / 2 + (k * 3 * side) / 2;
  const int top = screenHeight / 2 - side / 2;
  return {left, top, left + side, top + side};
}

Bitmap LitBoxPicture(int screenWidth, int screenHeight) {
  // The size does not depend on k, so box 0 stands for all of them and one bitmap fits every
  // place.
  Rect box = FrameSkippingBox(0, screenWidth, screenHeight);
  return Bitmap(box.Width(), box.Height(), kLit);
}

void DrawFrameSkipping(Canvas& fond, bool inStep) {
  const int W = fond.Width(), H = fond.Height();
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = clBlack;
  fond.FillRect(0, 0, W, H);
  fond.Font.Name = "Arial";
  fond.Font.Size = 13;
  fond.Font.Bold = false;
  fond.Font.Color = kText;
  MakeFontAntialiased(fond);
  for (int k = 0; k < kFrameSkippingBoxes; ++k) {
    const Rect box = FrameSkippingBox(k, W, H);
    fond.Brush.Color = kUnlit;
    fond.FillRect(box.Left, box.Top, box.Right, box.Bottom);
    const std::string number = std::to_string(k + 1);
    // TextOut fills the text's cell with the brush colour, so the brush goes back to black before
    // each number. The last pass also leaves it black for the title and the lines below.
    fond.Brush.Color = clBlack;
    // Placed 8 pixels under the box, where the lit box laid over the picture cannot cover it.
    fond.TextOut(box.Left + (box.Width() - fond.TextWidth(number)) / 2, box.Bottom + 8, number);
  }
  fond.Font.Size = 16;
  fond.Font.Bold = true;
  fond.Font.Color = clWhite;
  // TextWidth measures in the current font, so size and weight have to be set before the title is
  // centred.
  fond.TextOut((W - fond.TextWidth(kFrameSkippingTitle)) / 2, H / 8, kFrameSkippingTitle);
  fond.Font.Size = 11;
  fond.Font.Bold = false;
  fond.Font.Color = kText;
  if (inStep)
    Lines(fond, (H * 5) / 8, kHowToRead);
  else
    Lines(fond, (H * 5) / 8, kNotInStep);
}

}  // namespace pb
