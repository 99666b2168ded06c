// Drawing time of every test at three screen sizes; compare with the full-frame fill yardstick.
#include <string>

#include "Bench.h"
#include "patterns/AssetPictures.h"
#include "patterns/Catalogue.h"
#include "patterns/Patterns.h"

namespace pb::bench {

namespace {

// One drawing as the program does it: a fresh canvas (white unless the drawing paints every
// pixel), then the family's drawing.
void DrawOnce(Bitmap& screen, int family, int variant) {
  if (!PaintsWholeScreen(family)) screen.Fill(clWhite);
  Canvas fond(screen);
  DrawTest(fond, {family, variant});
}

bool Drawable(int family, int variant) {
  Bitmap probe(64, 48);
  try {
    DrawOnce(probe, family, variant);
    return true;
  } catch (const NotBuiltError&) {
    return false;
  }
}

void BM_Test(benchmark::State& state, int family, int variant) {
  Bitmap screen(int(state.range(0)), int(state.range(1)));
  const std::string what = "test " + std::to_string(family) + "," + std::to_string(variant);
  if (family == 24 && TestPhoto(variant).Empty())
    return Fail(state, what + ": its photograph is missing");
  for (auto _ : state) {
    DrawOnce(screen, family, variant);
    benchmark::DoNotOptimize(screen.Data());
  }
  CheckDrawn(state, screen, what, UnlikeColour(family, variant));
}

}  // namespace

// Every test this build can draw, named BM_Test/F<family>V<variant>/W/H, also at 7680x4320: a
// drawing alone is cheap to run there, unlike the whole program of the key-to-frame figures.
void RegisterTestBenchmarks() { RegisterPerTest("BM_Test", BM_Test, Drawable, true); }

}  // namespace pb::bench
