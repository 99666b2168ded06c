// Gamma test: the level table, the checkerboard with its nineteen patches, and their labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/Gamma.h"
#include "patterns/Patterns.h"
#include "tests/patterns/PixelTable.h"
#include "tests/patterns/TextPatternModel.h"

namespace pb::test {
namespace {

// Checks the gamma test picture, family 9, against a second calculation of it. GammaBackground
// gives the checkerboard and patch colour at a pixel and GammaLabels the text lines laid over it;
// ModelPicture takes both, and the result must match the rendered bitmap. Both derive their
// geometry from B = H / 39 and take their levels from this table, so a changed level or text has
// to be changed here too. The remaining tests pin single pixels, so that an error common to the
// model and the drawing still shows.
constexpr int kLevels[19] = {143, 150, 155, 161, 165, 170, 174, 177, 180, 183,
                             186, 189, 191, 193, 195, 197, 199, 201, 202};
// Entry i is the gamma whose level is kLevels[i]. The level is 255 * 0.5^(1/gamma), rounded: gamma
// 2.2 gives 186.08, so 186.
const char* const kTexts[19] = {"1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8",
                                "1.9", "2.0", "2.1", "2.2", "2.3", "2.4", "2.5",
                                "2.6", "2.7", "2.8", "2.9", "3.0"};

TColor LabelColour(int variant) { return variant <= 3 ? 0x101010 : 0xF0F0F0; }

// The checkerboard of black and full colour, with patch n on rows (2n-1)B .. 2nB-1 between
// columns 20 and W-21.
TColor GammaBackground(int variant, int W, int H, int x, int y) {
  // Integer division leaves rows over: at 1080 rows B is 27 and 39 stripes end at row 1052. H must
  // be at least 39, or B is zero and y / B divides by zero.
  const int B = H / 39, stripe = y / B;
  // The limit of 37 matters because the leftover rows can form another odd stripe. At 1080 rows,
  // row 1053 is in stripe 39, which would read kLevels[19], past the end.
  if (stripe % 2 == 1 && stripe <= 37 && x >= 20 && x < W - 20)
    return Hue(variant, kLevels[stripe / 2]);
  return (x + y) % 2 ? Hue(variant, 255) : 0x000000;
}

std::vector<TextLine> GammaLabels(int variant, int W, int H) {
  const int B = H / 39;
  std::vector<TextLine> lines;
  // Patch n is stripe 2n - 1. For n = 11 at 1920x1080 the label's top is 567 + 7 - 3 = 571 and its
  // left edge 960 - 12 = 948.
  for (int n = 1; n <= 19; ++n)
    lines.push_back({W / 2 - 12, (2 * n - 1) * B + (B - 12) / 2 - 3, kTexts[n - 1],
                     Arial13(true, true, LabelColour(variant)), Hue(variant, kLevels[n - 1])});
  return lines;
}

TEST(GammaLevels, HalfBrightnessLevelOfEachGamma) {
  // The freshly computed table and the one GammaLevels() returns are both checked, so the two
  // cannot drift apart.
  GammaLevelTable levels = ComputeGammaLevels();
  for (int i = 0; i < 19; ++i) {
    EXPECT_STREQ(GammaValues[i], kTexts[i]);
    EXPECT_EQ(levels[i], kLevels[i]) << kTexts[i];
    EXPECT_EQ(GammaLevels()[i], kLevels[i]) << kTexts[i];
  }
}

TEST(GammaTest, WholePictureAtEverySize) {
  std::vector<SizeAndVariant> cases(std::begin(kTextCases), std::end(kTextCases));
  cases.push_back({{1100, 660}, 3});  // a width that is a multiple of the tile pitch
  cases.push_back({{1281, 1023}, 5});
  for (auto [s, v] : cases) {
    SCOPED_TRACE(::testing::Message() << s.W << "x" << s.H << " variant " << v);
    Bitmap got = RenderTest({9, v}, s.W, s.H);
    Bitmap want = ModelPicture(
        s.W, s.H,
        [size = s, variant = v](int x, int y) {
          return GammaBackground(variant, size.W, size.H, x, y);
        },
        GammaLabels(v, s.W, s.H));
    ASSERT_TRUE(SamePicture(got, want));
  }
}

TEST(GammaTest, WorkedExampleAt1920x1080) {
  const TColor kFull[7] = {0xFFFFFF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x0000FF, 0x00FF00, 0xFF0000};
  for (int v = 0; v < 7; ++v) {
    SCOPED_TRACE(v);
    Bitmap got = RenderTest({9, v}, 1920, 1080);
    const TColor patch22 = Hue(v, 186), patch30 = Hue(v, 202), full = kFull[v];
    // Patch 2.2 covers rows 567 to 593 and columns 20 to 1899. Its corners are probed together
    // with the pixels just outside, where the parity of x + y decides: 19 + 567 is even, so black,
    // and 19 + 568 is odd, so full colour.
    EXPECT_TRUE(PixelsAre(got, {{0, 0, 0x000000},
                                {1, 0, full},
                                {0, 1, full},
                                {21, 26, full},  // first stripe
                                {20, 567, patch22},
                                {1899, 567, patch22},
                                {20, 593, patch22},
                                {1899, 593, patch22},
                                {19, 567, 0x000000},
                                {19, 568, full},
                                {1900, 567, full},
                                {1901, 567, 0x000000},
                                {21, 566, full},
                                {20, 594, 0x000000},
                                {21, 594, full},  // around "2.2"
                                {20, 1025, patch30},
                                {21, 1026, full},
                                {1899, 1079, 0x000000},  // last stripe
                                {1919, 1078, full}}));
    TextLine label{948, 571, "2.2", Arial13(true, true, LabelColour(v)), patch22};
    EXPECT_TRUE(LineInkAt(got, label));
  }
}

// On a 600-row screen B is 15 and each label's cell starts two rows above its patch; there the
// cell shows the patch colour over the checkerboard.
TEST(GammaTest, LabelCellRunsAboveShortPatches) {
  for (int v : {0, 4}) {
    Bitmap got = RenderTest({9, v}, 900, 600);
    const TColor full = Hue(v, 255);
    for (int n = 1; n <= 19; ++n) {
      // With B = 15 the offset (15 - 12) / 2 - 3 is -2. Column 438 is 900 / 2 - 12, the cell's
      // first, so column 437 must still follow the checkerboard.
      const int top = (2 * n - 1) * 15 - 2;
      const TColor patch = Hue(v, kLevels[n - 1]);
      SCOPED_TRACE(n);
      EXPECT_TRUE(PixelsAre(got, {{438, top, patch},
                                  {439, top, patch},
                                  {438, top + 1, patch},
                                  {437, top, (437 + top) % 2 ? full : 0x000000},
                                  {437, top + 1, (438 + top) % 2 ? full : 0x000000}}));
    }
  }
}

}  // namespace
}  // namespace pb::test
