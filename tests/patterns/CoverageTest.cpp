// Tests that paint every pixel need no white beneath them: drawn over another colour they give
// the same picture, at any size.
#include <gtest/gtest.h>

#include "PatternTestUtil.h"
#include "patterns/Catalogue.h"
#include "patterns/Patterns.h"

namespace pb::test {
namespace {

Bitmap DrawnOver(TColor under, int family, int variant, ScreenSize s) {
  Bitmap screen(s.W, s.H, under);
  Canvas fond(screen);
  DrawTest(fond, {family, variant});
  return screen;
}

TEST(PaintsWholeScreen, NothingBeneathShowsThrough) {
  // Odd sizes, below the photographs' size (cropped) and above it (scaled).
  for (ScreenSize s : {ScreenSize{901, 601}, ScreenSize{1921, 1081}}) {
    for (int f = 1; f <= 24; ++f) {
      ASSERT_TRUE(PaintsWholeScreen(f)) << f;
      for (int v = 0; v < TestId::kVariants; ++v)
        EXPECT_TRUE(DrawnOver(clWhite, f, v, s) == DrawnOver(0x00A05010, f, v, s))
            << "test " << f << "," << v << " at " << s.W << "x" << s.H;
    }
  }
  EXPECT_FALSE(PaintsWholeScreen(25));
}

}  // namespace
}  // namespace pb::test
