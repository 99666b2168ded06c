// Drawing time of every test at two screen sizes; compare with the full-frame fill yardstick.
#include <benchmark/benchmark.h>

#include <string>

#include "patterns/Catalogue.h"
#include "patterns/Patterns.h"

namespace {

// One drawing as the program does it: a fresh white canvas, then the family's drawing.
void DrawOnce(pb::Bitmap& screen, int family, int variant) {
  screen.Fill(pb::clWhite);
  pb::Canvas fond(screen);
  pb::DrawTest(fond, {family, variant});
}

bool Drawable(int family, int variant) {
  pb::Bitmap probe(64, 48);
  try {
    DrawOnce(probe, family, variant);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void BM_Test(benchmark::State& state, int family, int variant) {
  pb::Bitmap screen(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    DrawOnce(screen, family, variant);
    benchmark::DoNotOptimize(screen.Data());
  }
}

// Registers every test this build can draw, named BM_Test/F<family>V<variant>/W/H.
int RegisterAll() {
  for (int f = 1; f <= 24; ++f)
    for (int v = 0; v < pb::TestId::kVariants; ++v) {
      if (f == 1 && v > 0) break;  // family 1 draws one picture for every variant
      if (!Drawable(f, v)) continue;
      std::string name = "BM_Test/F" + std::to_string(f) + "V" + std::to_string(v);
      benchmark::RegisterBenchmark(name.c_str(), BM_Test, f, v)
          ->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
    }
  return 0;
}
const int kRegistered = RegisterAll();

}  // namespace
