// WAVE files made in memory for tests: any format fields, a known ramp of samples.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace pb::testing {

using Bytes = std::vector<unsigned char>;

inline void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}
inline void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(v & 0xff);
  b.push_back(v >> 8);
}
inline void PutId(Bytes& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(id[i]));
}

struct Format {
  std::uint16_t Tag = 1, Channels = 2, Align = 4, Bits = 16;
  std::uint32_t Rate = 22050, ByteRate = 88200;
};

// A WAVE file with the given format, frames of (left, right) = (i, -i), and an optional extra
// chunk before the format.
inline Bytes MakeWave(const Format& f, int frames, bool extraChunk = false) {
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

}  // namespace pb::testing
