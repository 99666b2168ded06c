// Family 24's costs apart: decoding a photograph, and the first showing (decode, then draw).
// The drawing of an already decoded photograph is BM_Test/F24V*.
#include <string>

#include "Bench.h"
#include "assets/Asset.h"
#include "patterns/TestPhotos.h"
#include "toolkit/imagefile/JpegFile.h"

namespace {

std::string PhotoAsset(int variant) {
  return "photos/photo" + std::to_string(variant + 1) + ".jpg";
}

bool Decode(benchmark::State& state, int variant, pb::Bitmap& photo) {
  std::string error;
  if (pb::DecodeJpeg(pb::Asset(PhotoAsset(variant)), photo, error)) return true;
  pb::bench::Fail(state, PhotoAsset(variant) + ": " + error);
  return false;
}

void BM_Photo_Decode(benchmark::State& state) {
  pb::Bitmap photo;
  for (auto _ : state) {
    if (!Decode(state, int(state.range(0)), photo)) break;
    benchmark::DoNotOptimize(photo.Data());
  }
  pb::bench::CheckDrawn(state, photo, PhotoAsset(int(state.range(0))));
}
BENCHMARK(BM_Photo_Decode)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// Variant 4 has the largest file of the seven, so the slowest decode.
void BM_Photo_DecodeAndDraw(benchmark::State& state) {
  pb::Bitmap screen(int(state.range(0)), int(state.range(1))), photo;
  for (auto _ : state) {
    if (!Decode(state, 4, photo)) break;
    screen.Fill(pb::clWhite);
    pb::Canvas fond(screen);
    pb::DrawPhoto(fond, photo);
    benchmark::DoNotOptimize(screen.Data());
  }
  pb::bench::CheckDrawn(state, screen, "decoded and drawn " + PhotoAsset(4));
}
BENCHMARK(BM_Photo_DecodeAndDraw)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace
