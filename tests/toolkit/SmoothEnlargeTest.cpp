// Smooth enlargement by 2, 4 and 8: the dedicated pass gives exactly the pixels of pixman's
// bilinear filter at those scales, for any picture, any source rectangle inside it, and any
// clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

#include "toolkit/raster/Canvas.h"
#include "toolkit/raster/CanvasPixman.h"
#include "toolkit/raster/SmoothEnlarge.h"

namespace pb {
namespace {

// Random pixels, their unused top byte included; with extremes, every channel is 0 or 255, so
// that whole neighbourhoods of 255 reach the largest sums.
Bitmap Noise(int w, int h, unsigned seed, bool extremes) {
  std::mt19937 random(seed);
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] = extremes ? (random() & 0x01010101) * 0xFF : std::uint32_t(random());
  return b;
}

// The general filter's result for the same copy: pixman's bilinear composite of the source
// rectangle through the 1 / factor scale transform, its top bytes cleared.
Bitmap Reference(Bitmap target, const Rect& d, const Bitmap& src, const Rect& s, int factor) {
  const Rect region = d.Intersect(target.Bounds());
  if (region.Empty()) return target;
  const double scale = 1.0 / factor;
  pixman_f_transform t;
  pixman_f_transform_init_scale(&t, scale, scale);
  pixman_f_transform_translate(&t, nullptr, (region.Left - d.Left) * scale,
                               (region.Top - d.Top) * scale);
  EXPECT_TRUE(pixmanview::CompositeTransformed(target, region, src, s, t, {true, scale, scale}));
  return target;
}

TEST(SmoothEnlarge, SamePixelsAsTheBilinearFilter) {
  struct Case {
    int SrcW, SrcH;
    Rect Part;             // of the source
    Point At;              // where the enlarged part's top-left lands
    int CanvasW, CanvasH;  // at a factor of 2; larger factors scale them along
    const char* What;
  };
  const Case cases[] = {
      {1, 1, {0, 0, 1, 1}, {0, 0}, 2, 2, "one pixel: all the same"},
      {1, 5, {0, 0, 1, 5}, {1, 1}, 5, 12, "one column, canvas larger"},
      {7, 3, {0, 0, 7, 3}, {0, 0}, 14, 6, "exactly the canvas"},
      {64, 33, {0, 0, 64, 33}, {-13, -7}, 100, 50, "clipped left and top, odd offsets"},
      {64, 33, {0, 0, 64, 33}, {41, 9}, 100, 50, "clipped right and bottom"},
      {50, 40, {3, 5, 41, 38}, {-1, 2}, 70, 70, "a part: its edges repeat, not the picture's"},
      {37, 29, {2, 1, 35, 28}, {-3, -5}, 30, 20, "a part clipped on every side"},
      {9, 9, {0, 0, 9, 9}, {-30, 4}, 20, 20, "wholly left of the canvas: nothing drawn"},
      {9, 9, {0, 0, 9, 9}, {3, 25}, 20, 20, "wholly below the canvas: nothing drawn"},
      // A photograph on a whole screen: bands, and streamed stores from 3840 x 2160 on.
      {960, 540, {0, 0, 960, 540}, {-4, -3}, 1920, 1080, "a photograph"},
  };
  // With and without the 32-byte vectors, where the processor has them; back to with them after.
  struct RestoreWide {
    ~RestoreWide() { SetSmoothEnlargeWide(true); }
  } restore;
  for (const bool wide : {true, false})
    for (const int factor : {2, 4, 8})
      for (const bool extremes : {false, true})
        for (const Case& c : cases) {
          SetSmoothEnlargeWide(wide);
          // The photograph once per factor; its screen stops growing at 3840 x 2160.
          const bool photo = c.SrcW > 100;
          if (extremes && photo) continue;
          const Bitmap src =
              Noise(c.SrcW, c.SrcH, unsigned(c.SrcW * 31 + c.SrcH + factor), extremes);
          const Rect d{c.At.X, c.At.Y, c.At.X + factor * c.Part.Width(),
                       c.At.Y + factor * c.Part.Height()};
          const int grow = (photo ? std::min(factor, 4) : factor) / 2;
          Bitmap target(c.CanvasW * grow, c.CanvasH * grow, 0x123456);
          const Bitmap expected = Reference(target, d, src, c.Part, factor);
          Canvas(target).CopyRect(d, src, c.Part, ScaleFilter::Good);
          for (int y = 0; y < target.Height(); ++y) {
            if (std::memcmp(target.Row(y), expected.Row(y), std::size_t(target.Width()) * 4) == 0)
              continue;
            for (int x = 0; x < target.Width(); ++x)
              ASSERT_EQ(target.Row(y)[x], expected.Row(y)[x])
                  << "pixel " << x << "," << y << " at " << factor << "x, " << c.What
                  << (extremes ? ", extremes" : "") << (wide ? "" : ", 16-byte vectors");
          }
        }
}

}  // namespace
}  // namespace pb
