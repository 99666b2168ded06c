// Bitmaps: colours stored as 0x00RRGGBB words, reads and writes outside the picture are safe.
#include <gtest/gtest.h>

#include <climits>

#include "toolkit/raster/Bitmap.h"

namespace pb {
namespace {

TEST(Bitmap, StoresColoursAsRgbWords) {
  Bitmap b(3, 2, clBlack);
  b.SetPixel(1, 1, Rgb(0x12, 0x34, 0x56));
  EXPECT_EQ(b.Row(1)[1], 0x123456u);
  EXPECT_EQ(b.GetPixel(1, 1), 0x563412u);
  EXPECT_EQ(b.Row(0)[0], 0u);
}

TEST(Bitmap, OutsideReadsBlackAndIgnoresWrites) {
  Bitmap b(4, 3, clWhite);
  const Bitmap before = b;
  const int outside[][2] = {{-1, 0},           {0, -1}, {4, 0}, {0, 3}, {INT_MIN, INT_MIN},
                            {INT_MAX, INT_MAX}};
  for (const auto& p : outside) {
    EXPECT_EQ(b.GetPixel(p[0], p[1]), clBlack) << p[0] << "," << p[1];
    b.SetPixel(p[0], p[1], 0x123456);
  }
  EXPECT_EQ(b, before);
}

TEST(Bitmap, ResizeFillsAndRejectsNegativeSizes) {
  Bitmap b(2, 2, clBlack);
  b.Resize(5, 1, 0x00FF00);
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Height(), 1);
  EXPECT_EQ(b.GetPixel(4, 0), 0x00FF00u);
  EXPECT_THROW(b.Resize(-1, 3), std::invalid_argument);
  EXPECT_TRUE(Bitmap().Empty());
}

// Allocate only sizes: a picture redrawn at its size keeps its pixels until they are painted,
// and a resize after it fills as ever.
TEST(Bitmap, AllocateSizesWithoutPainting) {
  Bitmap b(3, 2, 0x00ABCDEF);
  b.Allocate(2, 3);
  EXPECT_EQ(b.Width(), 2);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_EQ(b.GetPixel(1, 2), 0x00ABCDEFu);
  b.Allocate(40, 30);
  EXPECT_EQ(b.Bounds(), (Rect{0, 0, 40, 30}));
  b.Resize(40, 30, 0x00010203);
  EXPECT_EQ(b, Bitmap(40, 30, 0x00010203));
  EXPECT_THROW(b.Allocate(3, -1), std::invalid_argument);
}

}  // namespace
}  // namespace pb
