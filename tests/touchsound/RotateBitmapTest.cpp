// Rotation about the centre, checked against a plain model: each result pixel takes the
// source pixel under its centre turned back by the angle, or the background outside it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "touchsound/RotateBitmap.h"

namespace pb {
namespace {

Bitmap Numbered(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Rgb(10 + x, 10 + y, 77));
  return b;
}

Bitmap Model(const Bitmap& src, TColor background, double angle) {
  const int w = src.Width(), h = src.Height();
  const double cx = w / 2.0, cy = h / 2.0, c = std::cos(angle), s = std::sin(angle);
  Bitmap out(w, h, background);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double u = std::floor(cx + dx * c + dy * s), v = std::floor(cy - dx * s + dy * c);
      if (u >= 0 && v >= 0 && u < w && v < h) out.SetPixel(x, y, src.GetPixel(int(u), int(v)));
    }
  return out;
}

TEST(RotateBitmap, QuarterAndHalfTurnsMatchTheModel) {
  const double pi = std::numbers::pi;
  struct Case {
    int w, h;
    double angle;
  } cases[] = {{6, 4, pi / 2}, {6, 4, pi}, {8, 8, pi / 2}, {10, 6, -pi / 2}, {7, 5, pi}};
  for (const Case& c : cases) {
    const Bitmap src = Numbered(c.w, c.h);
    const Bitmap got = RotateBitmap(src, 0x123456, float(c.angle));
    const Bitmap want = Model(src, 0x123456, c.angle);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        ASSERT_EQ(got.GetPixel(x, y), want.GetPixel(x, y))
            << c.w << "x" << c.h << " at " << c.angle << ": " << x << "," << y;
  }
}

TEST(RotateBitmap, AQuarterTurnIsClockwiseOnScreenAndCutsTheCorners) {
  const Bitmap src = Numbered(6, 4);
  const Bitmap got = RotateBitmap(src, clBlack, float(std::numbers::pi / 2));
  EXPECT_EQ(got.GetPixel(4, 0), src.GetPixel(1, 0));  // the top edge turns to the right side
  EXPECT_EQ(got.GetPixel(1, 0), src.GetPixel(1, 3));
  EXPECT_EQ(got.GetPixel(0, 2), clBlack);  // the turned picture is narrower than the bitmap
  EXPECT_EQ(got.GetPixel(5, 2), clBlack);
}

TEST(RotateBitmap, NoTurnCopiesAndAnEmptySourceGivesAnEmptyPicture) {
  const Bitmap src = Numbered(5, 3);
  EXPECT_TRUE(RotateBitmap(src, clBlack, 0) == src);
  EXPECT_TRUE(RotateBitmap(Bitmap(), clBlack, 1).Empty());
}

}  // namespace
}  // namespace pb
