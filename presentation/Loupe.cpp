// The loupe's drawing and placing.
#include "presentation/Loupe.h"

#include <algorithm>

#include "presentation/Form2.h"
#include "presentation/UiFonts.h"
#include "toolkit/raster/Canvas.h"

namespace pb {

namespace {

// Magnifies the pixels around a point into a small view placed beside it. Loupe::ShowAt sizes the
// view's bitmap, has DrawLoupe paint it through FillCell, asks LoupePlace for the corner and only
// then shows the view. FillCell writes straight into the bitmap's rows without clipping, so the
// target must already have the loupe's full size.
void FillCell(Bitmap& target, int left, int top, std::uint32_t pixel) {
  for (int row = top; row < top + kLoupeZoom; ++row)
    std::fill_n(target.Row(row) + left, kLoupeZoom, pixel);
}

}  // namespace

Point LoupePlace(int x, int y, int screenWidth, int screenHeight) {
  int left = x + kLoupeGap, top = y + kLoupeGap;
  // The loupe is 184 wide: at x = 1800 on a 1920 screen, 1824 + 184 = 2008 is too far, so left
  // becomes 1800 - 24 - 184 = 1592.
  if (left + kLoupeWidth > screenWidth) left = x - kLoupeGap - kLoupeWidth;
  if (top + kLoupeHeight > screenHeight) top = y - kLoupeGap - kLoupeHeight;
  return {std::max(left, 0), std::max(top, 0)};
}

void DrawLoupe(Bitmap& target, const Bitmap& picture, int x, int y) {
  Canvas canvas(target);
  canvas.Brush.Color = clBlack;
  // Wipes the previous drawing, since ShowAt reuses the bitmap, and leaves the border and text
  // strip black.
  canvas.FillRect(0, 0, kLoupeWidth, kLoupeHeight);
  const int half = kLoupeSpan / 2;
  for (int row = 0; row < kLoupeSpan; ++row) {
    for (int col = 0; col < kLoupeSpan; ++col) {
      int px = x - half + col, py = y - half + row;
      bool inside = px >= 0 && py >= 0 && px < picture.Width() && py < picture.Height();
      // The checker follows picture coordinates, not loupe cells, so it moves along with the
      // pixels as the pointer does.
      TColor colour = inside                 ? picture.GetPixel(px, py)
                      : ((px + py) & 1) != 0 ? kLoupeOutsideLight
                                             : kLoupeOutsideDark;
      FillCell(target, kLoupeBorder + col * kLoupeZoom, kLoupeBorder + row * kLoupeZoom,
               ToPixel(colour));
    }
  }
  // The centre pixel: a white frame just outside it and a black one inside, seen on any
  // colour; its middle is left as drawn.
  int c = kLoupeBorder + half * kLoupeZoom;
  canvas.Brush.Style = BrushStyle::Clear;
  canvas.Pen.Color = clWhite;
  // With c = 2 + 7 x 12 = 86, white falls on 85 and 98 and black on 86 and 97, so 10 x 10 pixels
  // of the cell stay visible.
  canvas.Rectangle(c - 1, c - 1, c + kLoupeZoom + 1, c + kLoupeZoom + 1);
  canvas.Pen.Color = clBlack;
  canvas.Rectangle(c, c, c + kLoupeZoom, c + kLoupeZoom);
  canvas.Brush.Style = BrushStyle::Solid;
  canvas.Font = PixelFont("Tahoma", 13, true, clWhite);
  // The substr(8) drops the leading "R G B = " and keeps the three numbers.
  std::string text = std::to_string(x) + "," + std::to_string(y) + "  " +
                     ColourText(picture.GetPixel(x, y)).substr(8);
  canvas.TextOut(kLoupeBorder + 4, kLoupeWidth + (kLoupeTextHeight - 16) / 2, text);
}

Loupe::Loupe(Control& parent) : view_(&parent) {
  view_.Hide();
  view_.SetIgnoresMouse(true);  // the pointer's moves go on to the test beneath
  view_.SetBounds(0, 0, kLoupeWidth, kLoupeHeight);
}

void Loupe::ShowAt(const Bitmap& picture, int x, int y, int screenWidth, int screenHeight) {
  Bitmap& drawn = view_.EditPicture();
  if (drawn.Width() != kLoupeWidth || drawn.Height() != kLoupeHeight)
    drawn.Allocate(kLoupeWidth, kLoupeHeight);
  DrawLoupe(drawn, picture, x, y);
  Point at = LoupePlace(x, y, screenWidth, screenHeight);
  view_.SetPosition(at.X, at.Y);
  view_.Show();
  view_.BringToFront();
}

}  // namespace pb
