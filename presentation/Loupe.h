// The loupe: the pixels around the pointer magnified, beside the pointer and never over it,
// with the centre pixel outlined and its position and colour written below.
#pragma once
#include "toolkit/base/Geometry.h"
#include "toolkit/raster/Bitmap.h"
#include "toolkit/ui/Image.h"

namespace pb {

constexpr int kLoupeSpan = 15;  // pixels a side, the pointer's in the middle
constexpr int kLoupeZoom = 12;  // screen pixels per magnified pixel
constexpr int kLoupeGrid = kLoupeSpan * kLoupeZoom;
constexpr int kLoupeBorder = 2;
constexpr int kLoupeTextHeight = 22;
constexpr int kLoupeWidth = kLoupeGrid + 2 * kLoupeBorder;
constexpr int kLoupeHeight = kLoupeWidth + kLoupeTextHeight;
// Gap between the pointer and the loupe.
constexpr int kLoupeGap = 24;

// Pixels beyond the picture's edges show as this two-tone checker, one tone per pixel.
constexpr TColor kLoupeOutsideDark = 0x404040, kLoupeOutsideLight = 0x808080;

// The loupe's top-left for the pointer at (x, y): below and right of it, or flipped to the
// other side where the screen ends there, so that the loupe never covers the pixel.
Point LoupePlace(int x, int y, int screenWidth, int screenHeight);

// Draws the loupe for (x, y) of picture into target, which is sized to the loupe.
void DrawLoupe(Bitmap& target, const Bitmap& picture, int x, int y);

class Loupe {
 public:
  // The view is a child of parent, above the controls made before it; hidden at first.
  explicit Loupe(Control& parent);

  // Samples picture around (x, y), draws, places beside the point and shows.
  void ShowAt(const Bitmap& picture, int x, int y, int screenWidth, int screenHeight);
  void Hide() { view_.Hide(); }
  bool Visible() const { return view_.Visible(); }
  const Image& View() const { return view_; }

 private:
  Image view_;
};

}  // namespace pb
