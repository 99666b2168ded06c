// A large redraw of the screen, shared out among threads in bands of rows, gives the pixels it
// gives on one thread.
#include <gtest/gtest.h>

#include "toolkit/base/BandPool.h"
#include "toolkit/frame/FrameBuilder.h"

namespace pb {
namespace {

// Draws frames put together by hand, without forms, through DrawFrame and compares the pixels. The
// first test draws the same layers with one, two and five threads and needs equal bitmaps; the
// second works out the expected colour of each pixel from the layer and base rectangles. The
// patterned pictures vary with position and seed, so a row drawn twice, skipped or shifted would
// show. The thread count is shared state, so it is set before each group of drawings.
Bitmap Pattern(int w, int h, std::uint32_t seed) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] = ((std::uint32_t(x) * 2654435761u) ^ (y * 40503u + seed)) & 0xFFFFFF;
  return b;
}

TEST(BandedFrame, RedrawOnManyThreadsAsOnOne) {
  const Bitmap fond = Pattern(1000, 700, 1), panel = Pattern(300, 400, 2),
               bar = Pattern(1000, 60, 3);
  Bitmap keyed = Pattern(90, 333, 4);
  // Key-coloured pixels run down a diagonal that wraps after 90 rows, so the see-through gap moves
  // from row to row.
  for (int y = 0; y < keyed.Height(); ++y) keyed.Row(y)[y % 90] = 0x00FF00FF;
  Frame frame;
  frame.BaseShown = true;
  frame.BaseArea = {0, 0, 1000, 700};
  frame.BaseColour = 0x00203040;
  frame.Layers = {{nullptr, {0, 0, 1000, 650}, &fond, std::nullopt, 1},
                  {nullptr, {350, 150, 650, 550}, &panel, std::nullopt, 2},
                  {nullptr, {600, 101, 690, 434}, &keyed, 0x00FF00FF, 3},
                  {nullptr, {0, 0, 1000, 60}, &bar, std::nullopt, 4}};
  Bitmap one(1000, 700, clBlack), many(1000, 700, clBlack);
  SetSharedBandThreads(1);
  DrawFrame(frame, one, {0, 0, 1000, 700});
  // This area reaches past both sides of the bitmap (-5 to 1400 on a width of 1000), so it also
  // covers clipping.
  DrawFrame(frame, one, {-5, 90, 1400, 633});
  for (int threads : {2, 5}) {
    SetSharedBandThreads(threads);
    DrawFrame(frame, many, {0, 0, 1000, 700});
    DrawFrame(frame, many, {-5, 90, 1400, 633});
    EXPECT_TRUE(many == one) << threads << " threads";
  }
  SetSharedBandThreads(0);
}

// Where no picture covers the screen: the base form's colour inside it, black around it.
TEST(BandedFrame, BaseColourInsideBlackAround) {
  Frame frame;
  frame.BaseShown = true;
  frame.BaseArea = {100, 50, 900, 600};
  frame.BaseColour = 0x00203040;
  const Bitmap small = Pattern(50, 40, 5);
  frame.Layers = {{nullptr, {880, 580, 930, 620}, &small, std::nullopt, 1}};
  Bitmap screen(1000, 700, 0x00FFFFFF);
  DrawFrame(frame, screen, {0, 0, 1000, 700});
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 1000; ++x) {
      // The layer is tested first because it lies over the base and sticks out of it by 30 columns
      // and 20 rows.
      const TColor want = x >= 880 && x < 930 && y >= 580 && y < 620
                              ? small.GetPixel(x - 880, y - 580)
                          : frame.BaseArea.Contains(x, y) ? frame.BaseColour
                                                          : clBlack;
      ASSERT_EQ(screen.GetPixel(x, y), want) << x << "," << y;
    }
}

}  // namespace
}  // namespace pb
