// Smooth doubling: the dedicated pass gives exactly the pixels of pixman's bilinear filter at a
// scale of two, for any picture, any source rectangle inside it, and any clipping.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "toolkit/raster/Canvas.h"
#include "toolkit/raster/CanvasPixman.h"

namespace pb {
namespace {

Bitmap Noise(int w, int h, unsigned seed) {
  std::mt19937 random(seed);
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.Row(y)[x] = random() & 0xFFFFFF;
  return b;
}

// The general filter's result for the same copy: pixman's bilinear composite of the source
// rectangle through the half-scale transform, its top bytes cleared.
Bitmap Reference(Bitmap target, const Rect& d, const Bitmap& src, const Rect& s) {
  const Rect region = d.Intersect(target.Bounds());
  if (region.Empty()) return target;
  pixman_f_transform t;
  pixman_f_transform_init_scale(&t, 0.5, 0.5);
  pixman_f_transform_translate(&t, nullptr, (region.Left - d.Left) * 0.5,
                               (region.Top - d.Top) * 0.5);
  EXPECT_TRUE(pixmanview::CompositeTransformed(target, region, src, s, t, {true, 0.5, 0.5}));
  return target;
}

TEST(Enlarge2x, SamePixelsAsTheBilinearFilter) {
  struct Case {
    int SrcW, SrcH;
    Rect Part;  // of the source
    Point At;   // where the doubled part's top-left lands
    int CanvasW, CanvasH;
  };
  const Case cases[] = {
      {1, 1, {0, 0, 1, 1}, {0, 0}, 2, 2},            // one pixel: all four the same
      {1, 5, {0, 0, 1, 5}, {1, 1}, 5, 12},           // one column, canvas larger
      {7, 3, {0, 0, 7, 3}, {0, 0}, 14, 6},           // exactly the canvas
      {64, 33, {0, 0, 64, 33}, {-13, -7}, 100, 50},  // clipped on the left and top, odd offsets
      {64, 33, {0, 0, 64, 33}, {41, 9}, 100, 50},    // clipped on the right and bottom
      {50, 40, {3, 5, 41, 38}, {-1, 2}, 70, 70},     // a part: its edges repeat, not the picture's
      {960, 540, {0, 0, 960, 540}, {0, 0}, 1920, 1080},  // a photograph's proportions
  };
  for (const Case& c : cases) {
    const Bitmap src = Noise(c.SrcW, c.SrcH, unsigned(c.SrcW * 31 + c.SrcH));
    const Rect d{c.At.X, c.At.Y, c.At.X + 2 * c.Part.Width(), c.At.Y + 2 * c.Part.Height()};
    Bitmap target(c.CanvasW, c.CanvasH, 0x123456);
    const Bitmap expected = Reference(target, d, src, c.Part);
    Canvas(target).CopyRect(d, src, c.Part, ScaleFilter::Good);
    for (int y = 0; y < target.Height(); ++y)
      for (int x = 0; x < target.Width(); ++x)
        ASSERT_EQ(target.Row(y)[x], expected.Row(y)[x])
            << "pixel " << x << "," << y << " of the " << c.SrcW << "x" << c.SrcH << " case";
  }
}

}  // namespace
}  // namespace pb
