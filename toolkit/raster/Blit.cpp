// Plain pixel copies between pixel arrays.
#include "toolkit/raster/Blit.h"

#include <algorithm>
#include <cstring>

namespace pb {

void Blit(const Bitmap& src, Point srcOrigin, PixelView dst, const Rect& area,
          std::optional<std::uint32_t> key) {
  Rect srcOnDst{srcOrigin.X, srcOrigin.Y, srcOrigin.X + src.Width(), srcOrigin.Y + src.Height()};
  // A 10x10 src at (-3, 2) covers x -3 to 7 and y 2 to 12. With a 5x5 dst and an area covering it,
  // r is x 0 to 5, y 2 to 5, and copying starts at src row 0, column 3.
  Rect r = area.Intersect(dst.Bounds()).Intersect(srcOnDst);
  if (r.Empty()) return;
  for (int y = r.Top; y < r.Bottom; ++y) {
    const std::uint32_t* from = src.Row(y - srcOrigin.Y) + (r.Left - srcOrigin.X);
    std::uint32_t* to = dst.Row(y) + r.Left;
    if (from == to) continue;  // a picture that lives in dst's own memory
    if (!key) {
      std::memcpy(to, from, std::size_t(r.Width()) * 4);
      continue;
    }
    // The whole word is compared, top byte included, so a pixel is skipped only when all 32 bits
    // equal the key.
    for (int i = 0; i < r.Width(); ++i)
      if (from[i] != *key) to[i] = from[i];
  }
}

void FillPixels(PixelView dst, const Rect& area, TColor colour) {
  Rect r = area.Intersect(dst.Bounds());
  if (r.Empty()) return;
  std::uint32_t p = ToPixel(colour);
  for (int y = r.Top; y < r.Bottom; ++y) std::fill_n(dst.Row(y) + r.Left, r.Width(), p);
}

}  // namespace pb
