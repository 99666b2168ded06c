// Reading the program's WAVE clips.
#include "toolkit/media/WaveClip.h"

#include <cstring>

namespace pb {

namespace {

// Checks a WAVE file held in memory and copies its samples out. ReadWaveClip walks the chunks in
// file order, has CheckFormat accept the format chunk before any data is taken, and stops at the
// first data chunk. The clip is changed only after every check has passed; each failure goes
// through Fail, which sets the reason. Multi-byte values are put together from single bytes, so
// neither alignment nor the machine's byte order matters.
std::uint32_t Le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool Fail(std::string& error, const char* why) {
  error = why;
  return false;
}

// The "fmt " chunk must describe 16-bit PCM stereo at 22050 Hz.
bool CheckFormat(const unsigned char* p, std::uint32_t size, std::string& error) {
  // A longer chunk is accepted and its extra bytes are ignored.
  if (size < 16) return Fail(error, "the format chunk is too short");
  if (Le16(p) != 1) return Fail(error, "not PCM");
  if (Le16(p + 2) != WaveClip::kChannels) return Fail(error, "not 2 channels");
  if (Le32(p + 4) != WaveClip::kRate) return Fail(error, "not 22050 samples per second");
  if (Le16(p + 14) != 16) return Fail(error, "not 16 bits per sample");
  // Two channels of 2 bytes make a 4-byte frame, hence 88200 bytes per second.
  if (Le16(p + 12) != 4 || Le32(p + 8) != 4 * WaveClip::kRate)
    return Fail(error, "inconsistent block alignment or byte rate");
  return true;
}

}  // namespace

std::int64_t WaveClip::DurationMs() const {
  // Adding kRate - 1 rounds up: 22051 frames give 1001 ms, and an empty clip gives 0.
  return (std::int64_t(Frames()) * 1000 + kRate - 1) / kRate;
}

bool ReadWaveClip(std::span<const unsigned char> bytes, WaveClip& clip, std::string& error) {
  const unsigned char* p = bytes.data();
  const std::size_t n = bytes.size();
  if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
    return Fail(error, "not a RIFF WAVE file");
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= n;) {
    const std::uint32_t size = Le32(p + at + 4);
    const unsigned char* body = p + at + 8;
    // The loop condition guarantees the 8 header bytes, so this subtraction cannot wrap.
    if (size > n - at - 8) return Fail(error, "a chunk runs past the end of the file");
    if (std::memcmp(p + at, "fmt ", 4) == 0) {
      if (!CheckFormat(body, size, error)) return false;
      haveFormat = true;
    } else if (std::memcmp(p + at, "data", 4) == 0) {
      if (!haveFormat) return Fail(error, "no format chunk before the data");
      if (size % 4 != 0 || size == 0) return Fail(error, "the data is not whole frames");
      clip.Samples.resize(size / 2);
      for (std::size_t i = 0; i < clip.Samples.size(); ++i)
        clip.Samples[i] = std::int16_t(Le16(body + 2 * i));
      return true;
    }
    // A 3-byte chunk advances by 8 + 3 + 1 = 12. A missing final pad byte merely ends the loop.
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  return Fail(error, "no data chunk");
}

}  // namespace pb
