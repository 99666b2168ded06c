// Pixel tests of solid colour, checkerboards, vertical lines, dot lattices and pixel pairs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PatternTestUtil.h"
#include "PixelStructureRules.h"
#include "patterns/Patterns.h"

namespace pb {
namespace {

using test::EveryPixelIs;
using test::Hex;
using test::PixelStructureRule;
using test::ScreenSize;

constexpr int kFamilies[] = {2, 3, 4, 5, 6, 22};

struct Case {
  int family, variant;
  ScreenSize size;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  return "F" + std::to_string(c.family) + "V" + std::to_string(c.variant) + "_" +
         std::to_string(c.size.W) + "x" + std::to_string(c.size.H);
}

// Every variant at every size; besides the usual sizes, widths and heights that are exact
// multiples of the pitches 110 and 108, whose last copies start at the edge. The largest screen
// takes variants 0 and 6 only (in family 4 one drawn with lines, one tiled; in family 22 one at
// each pitch) to keep the suite quick.
std::vector<Case> AllCases() {
  std::vector<ScreenSize> sizes(std::begin(test::kScreenSizes), std::end(test::kScreenSizes));
  sizes.push_back({1100, 660});
  sizes.push_back({1080, 648});
  std::vector<Case> cases;
  for (int family : kFamilies)
    for (int variant = 0; variant < 7; ++variant)
      for (ScreenSize size : sizes)
        if (size.W < 3840 || variant == 0 || variant == 6) cases.push_back({family, variant, size});
  return cases;
}

class PixelStructure : public testing::TestWithParam<Case> {};

TEST_P(PixelStructure, EveryScreenPixelFollowsTheRule) {
  const Case c = GetParam();
  const Bitmap screen = RenderTest({c.family, c.variant}, c.size.W, c.size.H);
  EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) {
    return PixelStructureRule(c.family, c.variant, x, y, c.size.W);
  }));
}

INSTANTIATE_TEST_SUITE_P(AllTests, PixelStructure, testing::ValuesIn(AllCases()), CaseName);

// Worked examples, pinned by value so that the rules above cannot drift with the code.
TEST(PixelStructure, WorkedExamples) {
  struct Example {
    int family, variant, x, y;
    TColor colour;
  };
  // clang-format off
  const Example examples[] = {
      {2, 0, 0, 0, 0x808080},      {2, 1, 1919, 1079, 0xFF00FF}, {2, 6, 960, 540, 0xFF0000},
      {3, 3, 0, 0, 0x000000},      {3, 3, 1, 0, 0xFFFF00},       {3, 3, 0, 1, 0xFFFF00},
      {3, 3, 1, 1, 0x000000},      {3, 2, 110, 109, 0x00FFFF},   {3, 2, 110, 110, 0x000000},
      {4, 0, 0, 500, 0xFFFFFF},    {4, 0, 1, 500, 0x000000},     {4, 4, 0, 500, 0x000000},
      {4, 4, 1, 500, 0x0000FF},    {4, 5, 1919, 1079, 0x00FF00}, {5, 0, 1, 1, 0xFFFFFF},
      {5, 0, 0, 0, 0x000000},      {5, 0, 1, 0, 0x000000},       {5, 0, 0, 1, 0x000000},
      {6, 0, 0, 0, 0xFFFFFF},      {6, 0, 1, 1079, 0xFFFFFF},    {6, 0, 2, 0, 0x000000},
      {6, 4, 1916, 0, 0x0000FF},   {6, 4, 1917, 0, 0x0000FF},    {6, 4, 1918, 0, 0x000000},
      {6, 4, 1919, 0, 0x000000},   {22, 2, 0, 0, 0x808080},      {22, 2, 1, 1, 0x808080},
      {22, 2, 2, 2, 0x808080},     {22, 2, 2, 0, 0x000000},      {22, 2, 0, 2, 0x000000},
      {22, 2, 108, 108, 0x808080}, {22, 2, 109, 109, 0x808080},  {22, 2, 110, 108, 0x000000},
      {22, 5, 0, 0, 0x008000},     {22, 5, 1, 0, 0x800080},      {22, 6, 0, 0, 0x008000},
      {22, 6, 2, 0, 0x800080},
  };
  // clang-format on
  std::map<std::pair<int, int>, Bitmap> screens;
  for (const Example& e : examples) {
    auto [at, fresh] = screens.try_emplace({e.family, e.variant});
    if (fresh) at->second = RenderTest({e.family, e.variant}, 1920, 1080);
    EXPECT_EQ(Hex(at->second.GetPixel(e.x, e.y)), Hex(e.colour))
        << "family " << e.family << " variant " << e.variant << " at (" << e.x << ", " << e.y
        << ")";
  }
}

// The last two-pixel line is the last one whose x lies on screen; its left column may then be
// the screen's last column, or the screen may end with a lone dark column.
TEST(PixelStructure, TwoPixelLinesAtTheRightEdge) {
  struct Edge {
    int W, x;
    TColor colour;
  };
  const Edge edges[] = {{1281, 1277, 0xFFFFFF}, {1281, 1278, 0x000000}, {1281, 1280, 0x000000},
                        {1282, 1280, 0xFFFFFF}, {1282, 1281, 0xFFFFFF}, {1920, 1917, 0xFFFFFF},
                        {1920, 1918, 0x000000}, {1920, 1919, 0x000000}};
  for (const Edge& e : edges) {
    const Bitmap screen = RenderTest({6, 0}, e.W, 600);
    for (int y : {0, 599}) EXPECT_EQ(screen.GetPixel(e.x, y), e.colour) << e.W << ": " << e.x;
  }
}

// The drawings set every pen and brush property they use, so leftovers of an earlier drawing
// on the same canvas change nothing.
TEST(PixelStructure, IgnoresTheToolsLeftOnTheCanvas) {
  for (int family : kFamilies)
    for (int variant = 0; variant < 7; ++variant) {
      Bitmap screen(331, 227, clWhite);
      Canvas fond(screen);
      fond.Pen = TPen{0x123456, 5, PenStyle::Clear};
      fond.Brush = TBrush{0x654321, BrushStyle::DiagCross};
      DrawTest(fond, {family, variant});
      EXPECT_EQ(screen, RenderTest({family, variant}, 331, 227)) << family << "/" << variant;
    }
}

}  // namespace
}  // namespace pb
