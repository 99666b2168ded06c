// Reading WAVE clips: the one accepted format, chunks skipped, and every damaged or foreign
// file refused with a reason.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "WaveBytes.h"
#include "toolkit/media/WaveClip.h"

namespace pb {
namespace {

using testing::Bytes;
using testing::Format;
using testing::MakeWave;

// The tests hand byte vectors built by MakeWave to ReadWaveClip and check either the samples it
// delivers or the refusal and its reason. MakeWave writes the frames as (i, -i), so swapped
// channels, a lost frame or a wrong start would show in the comparison. The damaged files are made
// from a good one by cutting it, overwriting bytes or changing format fields.
TEST(WaveClip, ReadsInterleavedSamplesAndSkipsOtherChunks) {
  for (bool extra : {false, true}) {
    WaveClip clip;
    std::string error;
    ASSERT_TRUE(ReadWaveClip(MakeWave({}, 5, extra), clip, error)) << error;
    EXPECT_EQ(clip.Frames(), 5u);
    EXPECT_EQ(clip.Samples, (std::vector<std::int16_t>{0, 0, 1, -1, 2, -2, 3, -3, 4, -4}));
  }
}

TEST(WaveClip, DurationRoundsUpToWholeMilliseconds) {
  WaveClip clip;
  // 704 frames at 22050 Hz last 31.93 ms and give 32, 1457 last 66.08 ms and give 67; 22050 frames
  // are exactly 1000 ms and must not become 1001.
  for (auto [frames, ms] : {std::pair{704, 32}, {1457, 67}, {15272, 693}, {22050, 1000}}) {
    clip.Samples.assign(2 * frames, 0);
    EXPECT_EQ(clip.DurationMs(), ms) << frames;
  }
}

TEST(WaveClip, RefusesOtherFormatsAndDamagedFiles) {
  const Bytes good = MakeWave({}, 8);
  auto withFormat = [](auto change) {
    Format f;
    change(f);
    return MakeWave(f, 8);
  };
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"not RIFF",
       [&] {
         Bytes b = good;
         b[0] = 'X';
         return b;
       }()},
      {"cut in the data", Bytes(good.begin(), good.end() - 3)},
      {"no data chunk", Bytes(good.begin(), good.begin() + 36)},
      {"float samples", withFormat([](Format& f) { f.Tag = 3; })},
      {"mono", withFormat([](Format& f) {
         // Align and ByteRate are changed along with Channels, so the header agrees with itself
         // and the channel count alone is the reason to refuse.
         f.Channels = 1;
         f.Align = 2;
         f.ByteRate = 44100;
       })},
      {"44.1 kHz", withFormat([](Format& f) {
         f.Rate = 44100;
         f.ByteRate = 176400;
       })},
      {"8 bits", withFormat([](Format& f) { f.Bits = 8; })},
      {"wrong byte rate", withFormat([](Format& f) { f.ByteRate = 1; })},
      {"no whole frame", MakeWave({}, 0)},
      {"huge chunk size",
       [&] {
         // Without an extra chunk the data chunk's size lies in bytes 40 to 43. As 0xffffffff it
         // would wrap a 32-bit sum of position and size.
         Bytes b = good;
         b[40] = b[41] = b[42] = b[43] = 0xff;
         return b;
       }()},
  };
  for (const Case& c : cases) {
    WaveClip clip;
    std::string error;
    EXPECT_FALSE(ReadWaveClip(c.bytes, clip, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// A file cut anywhere is refused, never read past its end.
TEST(WaveClip, EveryTruncationIsRefused) {
  const Bytes good = MakeWave({}, 6, true);
  for (std::size_t n = 0; n < good.size(); ++n) {
    const Bytes cut(good.begin(), good.begin() + n);
    WaveClip clip;
    std::string error;
    EXPECT_FALSE(ReadWaveClip(cut, clip, error)) << n << " bytes";
  }
}

}  // namespace
}  // namespace pb
