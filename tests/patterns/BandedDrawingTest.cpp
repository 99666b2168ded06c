// Drawings shared out among threads in bands of rows give, byte for byte, the picture they give
// on one thread.
#include <gtest/gtest.h>

#include "PatternTestUtil.h"
#include "patterns/Catalogue.h"
#include "patterns/Patterns.h"
#include "toolkit/base/BandPool.h"

namespace pb::test {
namespace {

Bitmap RenderedWith(int threads, int family, int variant, ScreenSize s) {
  SetSharedBandThreads(threads);
  return RenderTest({family, variant}, s.W, s.H);
}

class BandedDrawing : public ::testing::Test {
 protected:
  void TearDown() override { SetSharedBandThreads(0); }
};

TEST_F(BandedDrawing, EveryTestAsOnOneThread) {
  for (ScreenSize s : {ScreenSize{1921, 1081}})
    for (int f = 1; f <= 24; ++f)
      for (int v = 0; v < (f == 1 ? 1 : TestId::kVariants); ++v) {
        const Bitmap one = RenderedWith(1, f, v, s);
        EXPECT_TRUE(RenderedWith(3, f, v, s) == one)
            << "test " << f << "," << v << " at " << s.W << "x" << s.H;
      }
}

// At 4K the heavy drawings split into many bands; two threads as on this machine, and more.
TEST_F(BandedDrawing, HeavyTestsAt4K) {
  const ScreenSize s{3840, 2160};
  for (auto [f, v] : {std::pair{1, 0}, {8, 3}, {12, 6}, {19, 1}, {10, 2}, {11, 4}, {24, 4}}) {
    const Bitmap one = RenderedWith(1, f, v, s);
    for (int threads : {2, 5})
      EXPECT_TRUE(RenderedWith(threads, f, v, s) == one)
          << "test " << f << "," << v << ", " << threads << " threads";
  }
}

}  // namespace
}  // namespace pb::test
