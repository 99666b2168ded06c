// JPEG decoding: exact pixels for good files, a clean error and an untouched bitmap for bad ones.
#include "toolkit/imagefile/JpegFile.h"

#include <gtest/gtest.h>

#include "tests/patterns/PatternTestUtil.h"
#include "tests/photos/PhotoTestUtil.h"
#include "toolkit/imagefile/PngFile.h"

namespace pb {
namespace {

using test::EveryPixelIs;
using test::FixturePath;
using test::ReadBytes;

// Each JPEG fixture beside a lossless copy of what a reference decoder made of it.
TEST(DecodeJpeg, GivesTheReferencePixels) {
  for (const char* name : {"colour", "progressive", "grey"}) {
    SCOPED_TRACE(name);
    Bitmap expected, decoded;
    std::string error;
    ASSERT_TRUE(ReadPng(FixturePath(std::string(name) + ".png"), expected, error)) << error;
    ASSERT_TRUE(DecodeJpeg(ReadBytes(FixturePath(std::string(name) + ".jpg")), decoded, error))
        << error;
    ASSERT_EQ(decoded.Width(), 24);
    ASSERT_EQ(decoded.Height(), 16);
    EXPECT_TRUE(EveryPixelIs(decoded, [&](int x, int y) { return expected.GetPixel(x, y); }));
    // The unused top byte of every word stays zero, as in every other bitmap.
    EXPECT_TRUE(decoded == expected);
  }
}

std::vector<unsigned char> Colour() { return ReadBytes(FixturePath("colour.jpg")); }

std::vector<unsigned char> CutAfter(std::size_t n) {
  auto bytes = Colour();
  bytes.resize(n);
  return bytes;
}

// colour.jpg with the bytes from offset replaced.
std::vector<unsigned char> Patched(std::size_t offset, std::vector<unsigned char> patch) {
  auto bytes = Colour();
  std::copy(patch.begin(), patch.end(), bytes.begin() + offset);
  return bytes;
}

// Offsets in colour.jpg: the frame header's marker is at 158 (height at 163, width at 165), the
// last Huffman table's marker is at 256, the scan starts at 282, the end marker at 384.
TEST(DecodeJpeg, RefusesDamagedData) {
  // clang-format off
  const test::BadPicture cases[] = {
      {"no bytes", {}, "no JPEG data"},
      {"truncated fixture", ReadBytes(FixturePath("truncated.jpg")), "Premature end of JPEG file"},
      {"cut inside the scan", CutAfter(300), "Premature end of JPEG file"},
      {"cut inside the tables", CutAfter(100), "Premature end of JPEG file"},
      {"start marker only", {0xFF, 0xD8}, "Premature end of JPEG file"},
      {"missing end marker", CutAfter(384), "Premature end of JPEG file"},
      {"a PNG file", ReadBytes(FixturePath("colour.png")), "Not a JPEG file"},
      {"zero height", Patched(163, {0, 0}), "Empty JPEG image"},
      {"absurd size", Patched(163, {0xFF, 0x00, 0xFF, 0x00}), "too large"},
      {"12-bit samples", Patched(162, {12}), "Unsupported JPEG data precision 12"},
      {"a table marker overwritten", Patched(256, {0x12, 0x34}), "Corrupt JPEG data"},
  };
  // clang-format on
  for (const test::BadPicture& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap bitmap(3, 2, 0x123456);
    std::string error;
    EXPECT_FALSE(DecodeJpeg(c.bytes, bitmap, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(bitmap == Bitmap(3, 2, 0x123456));
  }
}

}  // namespace
}  // namespace pb
