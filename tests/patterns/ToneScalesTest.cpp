// Pixel tests of the sixteen-band scale, the gradient lines and the 256-level grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/Patterns.h"
#include "tests/patterns/PatternTestUtil.h"
#include "tests/patterns/PixelTable.h"

namespace pb::test {
namespace {

// Per-channel multiplier of each variant's hue: white, magenta, yellow, cyan, red, green, blue.
constexpr TColor kHue[7] = {0x010101, 0x010001, 0x000101, 0x010100, 0x000001, 0x000100, 0x010000};

// Frame outlines the columns left over beside the bands, and BandStep is what each band adds to
// the one before it. The steps use 0x11 per lit channel, so band 15 reaches 15 * 0x11 = 0xFF
// exactly and no channel carries into the next.
struct ScaleColours {
  TColor Frame, BandStep;
};
// clang-format off
constexpr ScaleColours kScale[7] = {
    {0x000000, 0x111111}, {0xFF00FF, 0x110011}, {0x00FFFF, 0x001111}, {0xFFFF00, 0x111100},
    {0xFFFFFF, 0x000011}, {0xFFFFFF, 0x001100}, {0xFFFFFF, 0x110000},
};
// clang-format on

TEST(LevelScale, SixteenBandsThenFrameRemnantRightOfThem) {
  for (const SizedVariant& r : SizesAndVariants(3, {647, 479})) {
    // The division drops the remainder, which becomes the remnant: 1366 / 16 gives S = 85, so the
    // bands end at column 1360 and 6 columns remain. A width divisible by 16 has no remnant.
    const int W = r.Size.W, H = r.Size.H, S = W / 16;
    const ScaleColours c = kScale[r.Variant];
    Bitmap screen = RenderTest({13, r.Variant}, W, H);
    EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) {
      if (x < 16 * S) return TColor(x / S) * c.BandStep;
      // The outline has a top, a bottom and a right side but no left one, because the last band
      // already borders the remnant there. This return is not reached when 16 divides W.
      return y == 0 || y == H - 1 || x == W - 1 ? c.Frame : clBlack;
    })) << r.Text();
  }
}

TEST(LevelScale, BandEdgesOn1366And1920) {
  // With S = 85 band 1 covers columns 85 to 169 and band 15 covers 1275 to 1359. Column 1360 is
  // lit in row 0 but black in row 1, which pins down the missing left side of the frame. The frame
  // is white although the bands are red.
  Bitmap red = RenderTest({13, 4}, 1366, 768);
  EXPECT_TRUE(PixelsAre(red, {{0, 0, 0},
                              {84, 767, 0},
                              {85, 0, 0x000011},
                              {169, 300, 0x000011},
                              {170, 300, 0x000022},
                              {1274, 0, 0x0000EE},
                              {1275, 0, 0x0000FF},
                              {1359, 767, 0x0000FF},
                              {1360, 0, 0xFFFFFF},
                              {1360, 1, 0},
                              {1364, 766, 0},
                              {1364, 767, 0xFFFFFF},
                              {1365, 1, 0xFFFFFF},
                              {1365, 400, 0xFFFFFF}}));
  // 1920 / 16 = 120 leaves no remnant, so band 15 runs from column 1800 to the screen edge at 1919
  // and no frame may appear.
  Bitmap white = RenderTest({13, 0}, 1920, 1080);
  EXPECT_TRUE(PixelsAre(white, {{1919, 0, 0xFFFFFF},
                                {1919, 1079, 0xFFFFFF},
                                {1800, 0, 0xFFFFFF},
                                {1799, 0, 0xEEEEEE},
                                {0, 0, 0},
                                {119, 1079, 0}}));
}

TEST(GradientLines, OneLinePerLevelFromFullDownToOne) {
  for (const SizedVariant& r : SizesAndVariants(3, {647, 479})) {
    // D is the distance between lines, for example 5 at width 1366 and 7 at 1920. The width must
    // be at least 256, or D would be 0 and the divisions by it below undefined.
    const int D = r.Size.W / 256;
    Bitmap screen = RenderTest({19, r.Variant}, r.Size.W, r.Size.H);
    EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int) {
      const int n = x / D;
      return x % D == 0 && n >= 1 && n <= 255 ? TColor(256 - n) * kHue[r.Variant] : clBlack;
    })) << r.Text();
  }
}

TEST(GradientLines, LinePositionsOnFullHd) {
  Bitmap screen = RenderTest({19, 0}, 1920, 1080);
  EXPECT_TRUE(PixelsAre(screen, {{6, 0, 0},
                                 {7, 0, 0xFFFFFF},
                                 {7, 1079, 0xFFFFFF},
                                 {8, 500, 0},
                                 {13, 500, 0},
                                 {14, 500, 0xFEFEFE},
                                 {1778, 1079, 0x020202},
                                 {1785, 0, 0x010101},
                                 {1785, 1079, 0x010101},
                                 {1786, 500, 0},
                                 {1792, 500, 0},
                                 {1919, 1079, 0}}));
}

TEST(LevelGrid, EveryLevelInItsCellBehindBlackGridLines) {
  for (const SizedVariant& r : SizesAndVariants(3, {647, 479})) {
    const int W = r.Size.W, H = r.Size.H;
    // These tables are indexed by pixel coordinate: column and row hold the cell index, left and
    // top mark where a cell begins. Looking the edges up matters when 16 does not divide the size,
    // since the cells then differ in width or height.
    const std::vector<int> column = Parts(16, W), row = Parts(16, H);
    const std::vector<char> left = PartStarts(16, W), top = PartStarts(16, H);
    Bitmap screen = RenderTest({20, r.Variant}, W, H);
    EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) {
      // The grid line takes the first column and first row of a cell, so this test must come
      // before the level is worked out. The screen therefore has lines along its left and top
      // edges but none along the right and bottom.
      if (left[x] || top[y]) return clBlack;
      return TColor(16 * column[x] + row[y]) * kHue[r.Variant];
    })) << r.Text();
  }
}

// Columns are 120 wide, while 1080 / 16 = 67.5 makes the row starts alternate in spacing: 0, 67,
// 135 and so on to 1012. Pixel (121, 1013) lies in column 1, row 15, hence level 16 * 1 + 15 = 31
// = 0x1F.
TEST(LevelGrid, CellsOnFullHd) {
  Bitmap screen = RenderTest({20, 0}, 1920, 1080);
  EXPECT_TRUE(PixelsAre(screen, {{120, 80, 0},
                                 {150, 67, 0},
                                 {121, 68, 0x111111},
                                 {239, 134, 0x111111},
                                 {240, 100, 0},
                                 {200, 135, 0},
                                 {241, 136, 0x222222},
                                 {1, 1, 0},
                                 {1, 1078, 0x0F0F0F},
                                 {1919, 1, 0xF0F0F0},
                                 {1919, 1079, 0xFFFFFF},
                                 {1919, 0, 0},
                                 {0, 1079, 0},
                                 {1801, 1013, 0xFFFFFF},
                                 {1800, 1013, 0},
                                 {1801, 1012, 0},
                                 {121, 1013, 0x1F1F1F}}));
}

}  // namespace
}  // namespace pb::test
