// The five sound clips as built into the program: exact WAVE header, frame count, which
// channels sound, and silence at both ends so no clip starts or stops with a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assets/Asset.h"
#include "toolkit/media/WaveClip.h"

namespace pb {
namespace {

enum class Sounds { Left, Right, Both };

struct ClipCase {
  const char* name;
  std::uint32_t frames;
  Sounds sounds;
};

// clang-format off
const ClipCase kClips[] = {
    {"clic", 704, Sounds::Both},       {"ok", 1457, Sounds::Both},
    {"sleft", 15272, Sounds::Left},    {"sright", 11750, Sounds::Right},
    {"scenter", 13971, Sounds::Both},
};
// clang-format on

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

TEST(Clips, HeaderIsPlainPcmStereo22050Hz16Bit) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    auto b = Asset(std::string("sounds/") + c.name + ".wav");
    ASSERT_EQ(b.size(), 44 + 4 * c.frames);
    const unsigned char* p = b.data();
    EXPECT_EQ(std::memcmp(p, "RIFF", 4), 0);
    EXPECT_EQ(Le32(p + 4), b.size() - 8);
    EXPECT_EQ(std::memcmp(p + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Le32(p + 16), 16u);     // fmt chunk size
    EXPECT_EQ(Le16(p + 20), 1);       // PCM
    EXPECT_EQ(Le16(p + 22), 2);       // channels
    EXPECT_EQ(Le32(p + 24), 22050u);  // frames per second
    EXPECT_EQ(Le32(p + 28), 88200u);  // bytes per second
    EXPECT_EQ(Le16(p + 32), 4);       // bytes per frame
    EXPECT_EQ(Le16(p + 34), 16);      // bits per sample
    EXPECT_EQ(std::memcmp(p + 36, "data", 4), 0);
    EXPECT_EQ(Le32(p + 40), 4 * c.frames);
  }
}

TEST(Clips, SoundOnTheirChannelsOnly) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    WaveClip clip;
    std::string error;
    ASSERT_TRUE(ReadWaveClip(Asset(std::string("sounds/") + c.name + ".wav"), clip, error));
    ASSERT_EQ(clip.Frames(), c.frames);
    int peakLeft = 0, peakRight = 0, unequal = 0;
    for (std::size_t f = 0; f < clip.Frames(); ++f) {
      const int l = clip.Samples[2 * f], r = clip.Samples[2 * f + 1];
      peakLeft = std::max(peakLeft, std::abs(l));
      peakRight = std::max(peakRight, std::abs(r));
      unequal += l != r;
    }
    const int audible = 4000;
    switch (c.sounds) {
      case Sounds::Left:
        EXPECT_GE(peakLeft, audible);
        EXPECT_EQ(peakRight, 0);
        break;
      case Sounds::Right:
        EXPECT_EQ(peakLeft, 0);
        EXPECT_GE(peakRight, audible);
        break;
      case Sounds::Both:
        EXPECT_GE(peakLeft, audible);
        EXPECT_EQ(unequal, 0);
        break;
    }
  }
}

// Each clip starts and ends on zero and stays quiet and smooth over its first and last
// millisecond: no step at either end that a speaker would click on.
TEST(Clips, FadeInAndOutWithoutASampleJump) {
  const std::size_t edge = 2 * 22;  // 1 ms of both channels
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    WaveClip clip;
    std::string error;
    ASSERT_TRUE(ReadWaveClip(Asset(std::string("sounds/") + c.name + ".wav"), clip, error));
    const auto& s = clip.Samples;
    const std::size_t n = s.size();
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(s[n - 2], 0);
    EXPECT_EQ(s[n - 1], 0);
    for (std::size_t i = 0; i < edge; ++i) {
      for (std::size_t at : {i, n - 1 - i}) {
        EXPECT_LE(std::abs(s[at]), 8192) << "sample " << at;
        if (at >= 2) {
          EXPECT_LE(std::abs(s[at] - s[at - 2]), 2048) << "sample " << at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pb
