// Rotation through the canvas's parallelogram blit.
#include "touchsound/RotateBitmap.h"

#include <cmath>

#include "toolkit/raster/Canvas.h"

namespace pb {

// Finds where the source's top-left, top-right and bottom-left corners land after the turn and
// lets PlgBlt fill the parallelogram they span. A 100 x 50 picture turned by a quarter puts them
// at (75, -25), (75, 75) and (25, -25).
Bitmap RotateBitmap(const Bitmap& source, TColor background, float angle) {
  const int w = source.Width(), h = source.Height();
  Bitmap result(w, h, background);
  if (source.Empty()) return result;
  const float c = std::cos(angle), s = std::sin(angle);
  const float x0 = (float(w) - c * float(w) + s * float(h)) / 2;
  const float y0 = (float(h) - s * float(w) - c * float(h)) / 2;
  auto round = [](float v) { return int(std::lrint(v)); };
  const Point corners[3] = {{round(x0), round(y0)},
                            {round(x0 + c * float(w)), round(y0 + s * float(w))},
                            {round(x0 - s * float(h)), round(y0 + c * float(h))}};
  Canvas(result).PlgBlt(corners, source, source.Bounds());
  return result;
}

}  // namespace pb
