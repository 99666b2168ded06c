// The built-in assets and the pictures made from them.
#include "patterns/AssetPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/Asset.h"
#include "tests/photos/PhotoTestUtil.h"
#include "toolkit/imagefile/JpegFile.h"

namespace pb {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;
using test::ReadBytes;
using test::SourcePath;

// Every file in a subfolder of assets/ is built in under its path there, byte for byte.
TEST(Asset, EmbedsEveryAssetFileExactly) {
  const fs::path root = SourcePath("assets");
  int photos = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // generic_string writes forward slashes on each platform, which is the form the asset names
    // use.
    std::string name = fs::relative(entry.path(), root).generic_string();
    // The recursive walk also yields the folders themselves, and files directly under assets/ have
    // no slash in their relative name. Both are skipped.
    if (!entry.is_regular_file() || name.find('/') == std::string::npos) continue;
    SCOPED_TRACE(name);
    auto expected = ReadBytes(entry.path().string());
    auto embedded = Asset(name);
    // The size check has to stop the test on a mismatch, because std::equal below reads as many
    // bytes from expected as embedded holds.
    ASSERT_EQ(embedded.size(), expected.size());
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), expected.begin()));
    photos += name.starts_with("photos/");
  }
  // The count keeps the test from passing on an empty or incomplete folder, where the loop would
  // have little or nothing to compare.
  EXPECT_EQ(photos, 8) << "photo1.jpg to photo7.jpg and flower.jpg";
}

// A lookup needs the exact name: a folder, a different case, a leading slash or a trailing space
// finds nothing. The result is then empty, with no exception.
TEST(Asset, UnknownNamesAreEmpty) {
  for (const char* name : {"", "photos", "photos/", "Asset.h", "photos/photo8.jpg",
                           "PHOTOS/PHOTO1.JPG", "/photos/photo1.jpg", "photos/photo1.jpg "})
    EXPECT_TRUE(Asset(name).empty()) << "'" << name << "'";
}

// Variant v shows photo<v+1>.jpg, decoded whole at 1920 x 1080.
TEST(TestPhoto, EachVariantIsItsOwnPhotograph) {
  for (int v = 0; v < 7; ++v) {
    SCOPED_TRACE(v);
    std::string path = SourcePath("assets/photos/photo" + std::to_string(v + 1) + ".jpg");
    Bitmap expected;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(ReadBytes(path), expected, error)) << error;
    const Bitmap& photo = TestPhoto(v);
    EXPECT_EQ(photo.Width(), 1920);
    EXPECT_EQ(photo.Height(), 1080);
    EXPECT_TRUE(photo == expected);
    // Comparing addresses shows that a second call hands out the same bitmap rather than an equal
    // copy.
    EXPECT_EQ(&photo, &TestPhoto(v)) << "decoded once and kept";
  }
  EXPECT_THROW(TestPhoto(-1), std::out_of_range);
  EXPECT_THROW(TestPhoto(7), std::out_of_range);
}

// A bad asset yields an empty picture instead of an exception, and the message carries both the
// asset name and the cause. Empty bytes get a reason of their own, distinct from data that fails
// to decode.
TEST(LoadPicture, ReportsABadAssetOnStandardError) {
  // clang-format off
  const test::BadPicture cases[] = {
      {"truncated", ReadBytes(FixturePath("truncated.jpg")), "Premature end of JPEG file"},
      {"missing", {}, "not built into this program"},
  };
  // clang-format on
  for (const test::BadPicture& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    Bitmap picture = LoadPicture("photos/broken.jpg", c.bytes);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(picture.Empty());
    EXPECT_NE(err.find("photos/broken.jpg"), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_EQ(err.back(), '\n');
  }
}

// The credits name every photograph we ship.
TEST(Credits, NameEveryPhotograph) {
  auto bytes = ReadBytes(SourcePath("CREDITS.md"));
  std::string credits(bytes.begin(), bytes.end());
  // Walking the folder rather than a fixed list makes a newly added photograph fail here until its
  // file name appears in the credits.
  for (const auto& entry : fs::directory_iterator(SourcePath("assets/photos")))
    EXPECT_NE(credits.find(entry.path().filename().string()), std::string::npos)
        << entry.path().filename();
}

}  // namespace
}  // namespace pb
