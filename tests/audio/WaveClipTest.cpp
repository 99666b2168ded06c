// Reading WAVE clips: the one accepted format, chunks skipped, and every damaged or foreign
// file refused with a reason.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "toolkit/WaveClip.h"

namespace pb {
namespace {

using Bytes = std::vector<unsigned char>;

void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(v & 0xff);
  b.push_back(v >> 8);
}
void PutId(Bytes& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(id[i]));
}

struct Format {
  std::uint16_t Tag = 1, Channels = 2, Align = 4, Bits = 16;
  std::uint32_t Rate = 22050, ByteRate = 88200;
};

// A WAVE file with the given format, frames of (left, right) = (i, -i), and an optional extra
// chunk before the format.
Bytes MakeWave(const Format& f, int frames, bool extraChunk = false) {
  Bytes b;
  PutId(b, "RIFF");
  Put32(b, 0);
  PutId(b, "WAVE");
  if (extraChunk) {
    PutId(b, "LIST");
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
  }
  PutId(b, "fmt ");
  Put32(b, 16);
  Put16(b, f.Tag);
  Put16(b, f.Channels);
  Put32(b, f.Rate);
  Put32(b, f.ByteRate);
  Put16(b, f.Align);
  Put16(b, f.Bits);
  PutId(b, "data");
  Put32(b, frames * 4);
  for (int i = 0; i < frames; ++i) {
    Put16(b, std::uint16_t(i));
    Put16(b, std::uint16_t(-i));
  }
  const std::uint32_t riff = std::uint32_t(b.size() - 8);
  std::memcpy(&b[4], &riff, 4);
  return b;
}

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
      {"not RIFF", [&] { Bytes b = good; b[0] = 'X'; return b; }()},
      {"cut in the data", Bytes(good.begin(), good.end() - 3)},
      {"no data chunk", Bytes(good.begin(), good.begin() + 36)},
      {"float samples", withFormat([](Format& f) { f.Tag = 3; })},
      {"mono", withFormat([](Format& f) { f.Channels = 1; f.Align = 2; f.ByteRate = 44100; })},
      {"44.1 kHz", withFormat([](Format& f) { f.Rate = 44100; f.ByteRate = 176400; })},
      {"8 bits", withFormat([](Format& f) { f.Bits = 8; })},
      {"wrong byte rate", withFormat([](Format& f) { f.ByteRate = 1; })},
      {"no whole frame", MakeWave({}, 0)},
      {"huge chunk size", [&] { Bytes b = good; b[40] = b[41] = b[42] = b[43] = 0xff; return b; }()},
  };
  for (const Case& c : cases) {
    WaveClip clip;
    std::string error;
    EXPECT_FALSE(ReadWaveClip(c.bytes, clip, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace pb
