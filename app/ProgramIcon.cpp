// The window icon: the same monitor as dist/icons/pixbrook.svg, laid out on a 64-pixel grid.
#include "app/ProgramIcon.h"

#include "toolkit/raster/Canvas.h"

namespace pb {

Bitmap ProgramIcon() {
  Bitmap icon(64, 64, kIconTransparent);
  Canvas c(icon);
  auto fill = [&c](TColor colour, int l, int t, int r, int b) {
    c.Brush.Color = colour;
    c.FillRect(l, t, r, b);
  };
  fill(Rgb(0x5A, 0x5B, 0x5C), 24, 48, 40, 56);  // stand
  fill(Rgb(0x3A, 0x3B, 0x3C), 16, 55, 48, 59);  // foot
  fill(Rgb(0x2A, 0x2B, 0x2C), 3, 7, 61, 50);    // bezel
  fill(Rgb(0xBF, 0xCA, 0x39), 7, 9, 57, 47);    // the screen's rim
  const TColor bars[6] = {Rgb(255, 255, 255), Rgb(255, 255, 0), Rgb(0, 255, 255),
                          Rgb(0, 255, 0),     Rgb(255, 0, 255), Rgb(255, 0, 0)};
  for (int i = 0; i < 6; ++i) fill(bars[i], 8 + 8 * i, 10, 16 + 8 * i, 34);
  for (int y = 34; y < 46; y += 2)
    for (int x = 8; x < 32; x += 2)
      fill((x + y) % 4 ? Rgb(0x20, 0x21, 0x22) : clWhite, x, y, x + 2, y + 2);
  fill(Rgb(0, 0, 255), 32, 34, 56, 46);
  return icon;
}

}  // namespace pb
