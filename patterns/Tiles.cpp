// Builds each tile once from its pixel rule and keeps it for the life of the program.
#include "patterns/Tiles.h"

#include <array>
#include <stdexcept>

#include "patterns/Patterns.h"

namespace pb {

namespace {

// Generates the 110 x 110 tiles from pixel rules. MakeTile runs a rule over every pixel;
// MakeLitTiles and PixelPairsTile use it to build sets of seven, one per variant. Each accessor
// keeps its result in a function-local static built on the first call, so the references, and the
// pointers from TileOfTest, stay valid until the program's statics are destroyed.
constexpr TColor kGray50 = 0x808080, kGreen50 = 0x008000, kMagenta50 = 0x800080;

using TileSet = std::array<Bitmap, 7>;

int CheckedVariant(int variant, int first, int last) {
  if (variant < first || variant > last) throw std::out_of_range("no tile for this variant");
  return variant;
}

template <class Rule>
Bitmap MakeTile(Rule colourAt) {
  Bitmap tile(kTileSize, kTileSize, clBlack);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) tile.SetPixel(x, y, colourAt(x, y));
  return tile;
}

// One tile per variant: the variant's full colour where lit(x, y), black elsewhere.
template <class Lit>
TileSet MakeLitTiles(Lit lit) {
  TileSet set;
  for (int v = 0; v < 7; ++v) {
    const TColor on = LevelColour(v, 255);
    set[v] = MakeTile([&](int x, int y) { return lit(x, y) ? on : clBlack; });
  }
  return set;
}

TColor PixelPairColour(int variant, int x, int y) {
  switch (variant) {
    case 0: return clWhite;
    case 1: return clBlack;
    // Halving a coordinate makes runs of two pixels, so a halved axis repeats every 4 pixels and
    // an unhalved one every 2. The squares here are 2 x 2; in case 3 they are 2 wide and 1 high,
    // in case 4 the reverse.
    case 2: return (x / 2 + y / 2) % 2 == 0 ? kGray50 : clBlack;
    case 3: return (x / 2 + y) % 2 == 0 ? kGray50 : clBlack;
    case 4: return (x + y / 2) % 2 == 1 ? kGray50 : clBlack;
    case 5: return (x + y / 2) % 2 == 0 ? kGreen50 : kMagenta50;
    default: return (x / 2 + y) % 2 == 0 ? kGreen50 : kMagenta50;
  }
}

}  // namespace

const Bitmap& GrayTile() {
  static const Bitmap tile = MakeTile([](int, int) { return kGray50; });
  return tile;
}

const Bitmap& MoireTile(int variant) {
  static const TileSet set = MakeLitTiles([](int x, int y) { return (x + y) % 2 == 1; });
  return set[CheckedVariant(variant, 0, 6)];
}

const Bitmap& OddColumnsTile(int variant) {
  static const TileSet set = MakeLitTiles([](int x, int) { return x % 2 == 1; });
  return set[CheckedVariant(variant, 4, 6)];
}

const Bitmap& AlternateDotsTile(int variant) {
  static const TileSet set = MakeLitTiles([](int x, int y) { return x % 2 == 1 && y % 2 == 1; });
  return set[CheckedVariant(variant, 0, 6)];
}

const Bitmap& PixelPairsTile(int variant) {
  static const TileSet set = [] {
    TileSet s;
    for (int v = 0; v < 7; ++v)
      s[v] = MakeTile([v](int x, int y) { return PixelPairColour(v, x, y); });
    return s;
  }();
  return set[CheckedVariant(variant, 0, 6)];
}

// 110 is 27 x 4 + 2, so at that pitch a new copy would start at phase 0 where x / 2 = 55 calls for
// the other colour; 108 is 27 x 4 and keeps the pattern unbroken.
int PixelPairsPitch(int variant) { return CheckedVariant(variant, 0, 6) < 2 ? 110 : 108; }

const Bitmap* TileOfTest(int family, int variant) {
  // Checked first so that a bad variant throws even for a family that has no tile.
  CheckedVariant(variant, 0, 6);
  switch (family) {
    case 2: return variant == 0 ? &GrayTile() : nullptr;
    case 3: return &MoireTile(variant);
    // Variants 0 to 3 must stop here, as OddColumnsTile would throw for them.
    case 4: return variant >= 4 ? &OddColumnsTile(variant) : nullptr;
    case 5: return &AlternateDotsTile(variant);
    case 22: return &PixelPairsTile(variant);
    default: return nullptr;
  }
}

}  // namespace pb
