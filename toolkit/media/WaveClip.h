// Reading a RIFF WAVE clip in the one format the program's sounds use: PCM, 2 channels,
// 22050 frames per second, 16-bit little-endian samples.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pb {

struct WaveClip {
  static constexpr int kRate = 22050;
  static constexpr int kChannels = 2;

  // Interleaved samples, left then right.
  std::vector<std::int16_t> Samples;

  std::size_t Frames() const { return Samples.size() / kChannels; }
  // How long the clip plays, in whole milliseconds rounded up.
  std::int64_t DurationMs() const;
};

// Decodes bytes of a WAVE file. False, with the reason in error, when the bytes are not a
// complete RIFF WAVE file of that format (chunks other than "fmt " and "data" are skipped).
bool ReadWaveClip(std::span<const unsigned char> bytes, WaveClip& clip, std::string& error);

}  // namespace pb
