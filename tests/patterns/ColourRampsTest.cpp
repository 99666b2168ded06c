// Pixel tests of the black-to-colour scale and the bilinear black/white-to-colour field.
#include <gtest/gtest.h>

#include "PatternTestUtil.h"
#include "patterns/Patterns.h"

namespace pb {
namespace {

using test::EveryPixelIs;
using test::Hex;

// Channels each variant lights, as multipliers of a level: white, magenta, yellow, cyan, red,
// green, blue.
constexpr TColor kUnit[7] = {0x010101, 0x010001, 0x000101, 0x010100, 0x000001, 0x000100, 0x010000};

TEST(LevelColour, LightsTheVariantsChannels) {
  for (int v = 0; v < 7; ++v)
    for (int level : {0, 1, 128, 254, 255})
      EXPECT_EQ(Hex(LevelColour(v, level)), Hex(TColor(level) * kUnit[v])) << v << " " << level;
}

class BlackToColorScale : public testing::TestWithParam<test::ScreenSize> {};

// Column x has level (256 x) div W in the variant's channels, over the full height.
// Every variant on the smaller screens; the largest takes the white and blue ones.
TEST_P(BlackToColorScale, EveryColumnHasItsLevel) {
  const auto [W, H] = GetParam();
  for (int v = 0; v < 7; ++v) {
    if (W >= 3840 && v != 0 && v != 6) continue;
    const Bitmap screen = RenderTest({7, v}, W, H);
    EXPECT_TRUE(
        EveryPixelIs(screen, [&, w = W](int x, int) { return TColor(x * 256 / w) * kUnit[v]; }))
        << "variant " << v;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlackToColorScale, testing::ValuesIn(test::kScreenSizes));

TEST(BlackToColorScale, WorkedExamplesOnA1920WideScreen) {
  struct Example {
    int variant, x;
    TColor colour;
  };
  const Example examples[] = {{0, 0, 0x000000},    {0, 7, 0x000000},    {0, 8, 0x010101},
                              {0, 1912, 0xFEFEFE}, {0, 1919, 0xFFFFFF}, {4, 1919, 0x0000FF},
                              {4, 1912, 0x0000FE}, {4, 1913, 0x0000FF}, {6, 8, 0x010000},
                              {3, 1919, 0xFFFF00}};
  for (int v = 0; v < 7; ++v) {
    const Bitmap screen = RenderTest({7, v}, 1920, 1080);
    for (const Example& e : examples) {
      if (e.variant != v) continue;
      for (int y : {0, 1079})
        EXPECT_EQ(Hex(screen.GetPixel(e.x, y)), Hex(e.colour)) << v << " at " << e.x;
    }
  }
}

// A cell's colour as (red, green, blue); cell (i, j) starts at pixel (i W div 256, j H div 256).
struct CellExample {
  int variant, i, j, r, g, b;
};

TColor CellPixel(const Bitmap& screen, int i, int j) {
  return screen.GetPixel(i * screen.Width() / 256, j * screen.Height() / 256);
}

TEST(BwToColorScale, CellColours) {
  // clang-format off
  const CellExample examples[] = {
      {0, 0, 0, 0, 0, 0},           {0, 128, 0, 64, 64, 64},      {0, 255, 0, 127, 127, 127},
      {0, 0, 255, 127, 127, 127},   {0, 255, 255, 254, 254, 254}, {4, 128, 128, 159, 95, 95},
      {4, 255, 255, 254, 253, 253}, {4, 128, 0, 127, 0, 0},       {4, 255, 0, 254, 0, 0},
      {1, 255, 0, 254, 0, 254},     {2, 255, 0, 254, 254, 0},     {3, 255, 0, 0, 254, 254},
      {5, 255, 0, 0, 254, 0},       {6, 255, 0, 0, 0, 254},       {6, 0, 128, 64, 64, 64},
  };
  // clang-format on
  // A cell's colour does not depend on the screen; its place does, so two unlike sizes.
  for (test::ScreenSize size : {test::ScreenSize{1281, 1023}, test::ScreenSize{900, 600}})
    for (int v = 0; v < 7; ++v) {
      const Bitmap screen = RenderTest({8, v}, size.W, size.H);
      for (const CellExample& e : examples) {
        if (e.variant != v) continue;
        EXPECT_EQ(Hex(CellPixel(screen, e.i, e.j)), Hex(Rgb(e.r, e.g, e.b)))
            << size.W << "x" << size.H << " variant " << e.variant << " cell (" << e.i << ", "
            << e.j << ")";
      }
    }
}

// Cell edges on a 1920 x 1080 screen in variant 4, where neighbouring cells differ: columns
// start at 15, 22, ..., 1905, 1912; rows at 8, 12, ...
TEST(BwToColorScale, CellBoundaries) {
  const Bitmap screen = RenderTest({8, 4}, 1920, 1080);
  struct Edge {
    int x, y;
    TColor colour;
  };
  const Edge edges[] = {{14, 0, 0x000000},   {15, 0, 0x000001},   {21, 0, 0x000001},
                        {22, 0, 0x000002},   {1911, 0, 0x0000FD}, {1912, 0, 0x0000FE},
                        {1919, 7, 0x0000FE}, {1919, 8, 0x0101FE}, {1919, 11, 0x0101FE},
                        {1919, 12, 0x0202FE}};
  for (const Edge& e : edges)
    EXPECT_EQ(Hex(screen.GetPixel(e.x, e.y)), Hex(e.colour)) << "(" << e.x << ", " << e.y << ")";
}

// No cell is pure white, so a pixel left white is a gap between cells.
TEST(BwToColorScale, CellsCoverTheWholeScreen) {
  for (test::ScreenSize size : test::kScreenSizes) {
    const Bitmap screen = RenderTest({8, 0}, size.W, size.H);
    for (int y = 0; y < size.H; ++y)
      for (int x = 0; x < size.W; ++x)
        ASSERT_NE(screen.GetPixel(x, y), clWhite)
            << size.W << "x" << size.H << " at (" << x << ", " << y << ")";
  }
}

}  // namespace
}  // namespace pb
