// The pattern tiles follow their pixel rules exactly, and TilePicture repeats a tile at its pitch.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "PatternTestUtil.h"
#include "PixelStructureRules.h"
#include "patterns/Patterns.h"
#include "patterns/Tiles.h"

namespace pb {
namespace {

using test::EveryPixelIs;
using test::PixelStructureRule;

struct TileCase {
  int family, variant;
  const Bitmap& (*tile)(int variant);
};

// Every thumbnail that doubles as a tile, by test.
std::vector<TileCase> AllTiles() {
  std::vector<TileCase> cases;
  for (int v = 0; v < 7; ++v) {
    cases.push_back({3, v, &MoireTile});
    cases.push_back({5, v, &AlternateDotsTile});
    cases.push_back({22, v, &PixelPairsTile});
  }
  for (int v = 4; v < 7; ++v) cases.push_back({4, v, &OddColumnsTile});
  return cases;
}

TEST(Tiles, EveryPixelFollowsItsTestsRule) {
  for (const TileCase& c : AllTiles()) {
    SCOPED_TRACE(testing::Message() << "family " << c.family << " variant " << c.variant);
    const Bitmap& tile = c.tile(c.variant);
    ASSERT_EQ(tile.Width(), 110);
    ASSERT_EQ(tile.Height(), 110);
    EXPECT_TRUE(EveryPixelIs(
        tile, [&](int x, int y) { return PixelStructureRule(c.family, c.variant, x, y, 110); }));
    EXPECT_EQ(TileOfTest(c.family, c.variant), &tile);
  }
}

TEST(Tiles, GrayTileIsGrayEverywhereAndIsTheFirstSolidColourThumbnail) {
  const Bitmap& tile = GrayTile();
  ASSERT_EQ(tile.Width(), 110);
  ASSERT_EQ(tile.Height(), 110);
  EXPECT_TRUE(EveryPixelIs(tile, [](int, int) { return TColor(0x808080); }));
  EXPECT_EQ(TileOfTest(2, 0), &tile);
}

TEST(Tiles, ThumbnailsThatAreNoTilesHaveNone) {
  const int cases[][2] = {{1, 0}, {2, 1}, {2, 6}, {4, 0}, {4, 3}, {6, 0}, {7, 4}, {21, 6}, {23, 0}};
  for (auto [family, variant] : cases)
    EXPECT_EQ(TileOfTest(family, variant), nullptr) << family << "/" << variant;
}

TEST(Tiles, PitchIs110ForSolidTilesAnd108ForThePeriodFourOnes) {
  const int expected[7] = {110, 110, 108, 108, 108, 108, 108};
  for (int v = 0; v < 7; ++v) EXPECT_EQ(PixelPairsPitch(v), expected[v]) << v;
}

TEST(Tiles, VariantsWithoutATileAreRejected) {
  EXPECT_THROW(MoireTile(-1), std::out_of_range);
  EXPECT_THROW(MoireTile(7), std::out_of_range);
  EXPECT_THROW(OddColumnsTile(3), std::out_of_range);
  EXPECT_THROW(AlternateDotsTile(7), std::out_of_range);
  EXPECT_THROW(PixelPairsTile(-1), std::out_of_range);
  EXPECT_THROW(PixelPairsPitch(7), std::out_of_range);
  EXPECT_THROW(TileOfTest(3, 7), std::out_of_range);
}

// A tile whose every pixel differs, so any misplaced copy shows.
Bitmap NumberedTile(int w, int h) {
  Bitmap tile(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tile.SetPixel(x, y, Rgb(x, y, 7));
  return tile;
}

// The copy (by its index along one axis) that shows at coordinate v: the last one laid over it,
// or -1 where none reaches. Copies start at 0, pitch, ... up to and including limit div pitch.
int LastCopyOver(int v, int size, int pitch, int limit) {
  int last = -1;
  for (int k = 0; k <= limit / pitch; ++k)
    if (k * pitch <= v && v < k * pitch + size) last = k;
  return last;
}

TEST(TilePicture, EachPixelShowsTheLastCopyLaidOverIt) {
  struct Case {
    int tileW, tileH, pitch, W, H;
  };
  // Overlapping, touching and gapped copies in each direction, on canvases that end inside a
  // copy, exactly where a copy starts, and one pixel past it.
  const Case cases[] = {{5, 5, 4, 10, 9}, {6, 6, 4, 13, 8}, {4, 4, 4, 9, 12}, {3, 5, 3, 7, 11},
                        {2, 3, 4, 9, 8},  {6, 2, 4, 11, 9}, {2, 6, 4, 9, 13}, {7, 7, 5, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tileW << "x" << c.tileH << " pitch " << c.pitch << " on "
                                    << c.W << "x" << c.H);
    const Bitmap tile = NumberedTile(c.tileW, c.tileH);
    Bitmap screen(c.W, c.H, clWhite);
    Canvas canvas(screen);
    TilePicture(canvas, tile, c.pitch);
    EXPECT_TRUE(EveryPixelIs(screen, [&](int x, int y) {
      const int i = LastCopyOver(x, c.tileW, c.pitch, c.W);
      const int j = LastCopyOver(y, c.tileH, c.pitch, c.H);
      return i < 0 || j < 0 ? clWhite : tile.GetPixel(x - i * c.pitch, y - j * c.pitch);
    }));
  }
}

}  // namespace
}  // namespace pb
