// PNG files: a written picture reads back identical, and a failed write leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "toolkit/imagefile/PngFile.h"

namespace pb {
namespace {

namespace fs = std::filesystem;

// Each test works in a new folder of its own under the system's temporary directory. WritePng puts
// pictures there, ReadPng brings them back for comparison, and Entries() lists what is left, so a
// stray file shows up as an extra name. TearDown deletes the folder with everything in it.
class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("pixbrook-png-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

// Red follows x, green follows y and blue both, so swapped axes or channels break the comparison.
// The same size gives the same picture, which lets a test rebuild the expected one.
Bitmap Gradient(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Rgb(x * 37, y * 53, (x ^ y) * 11));
  return b;
}

TEST_F(PngFileTest, RoundTripIsExact) {
  for (auto [w, h] : {std::pair{1, 1}, {7, 5}, {300, 2}, {3, 257}}) {
    const Bitmap picture = Gradient(w, h);
    const std::string path = (dir_ / "picture.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, picture, error)) << error;
    Bitmap back;
    ASSERT_TRUE(ReadPng(path, back, error)) << error;
    EXPECT_EQ(back, picture) << w << "x" << h;
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"picture.png"});  // no temporary left over
}

TEST_F(PngFileTest, FailedWritesLeaveNoFile) {
  std::string error;
  EXPECT_FALSE(WritePng((dir_ / "missing" / "x.png").string(), Gradient(4, 4), error));
  EXPECT_FALSE(error.empty());
  fs::create_directory(dir_ / "taken");  // a folder where the file should go: the rename fails
  // Cleared before the next call, so that a message left by the previous failure cannot satisfy
  // the check.
  error.clear();
  EXPECT_FALSE(WritePng((dir_ / "taken").string(), Gradient(4, 4), error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(WritePng((dir_ / "empty.png").string(), Bitmap(), error));  // no pixels to encode
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Entries(), std::vector<std::string>{"taken"});
  EXPECT_TRUE(fs::is_empty(dir_ / "taken"));
}

TEST_F(PngFileTest, ReplacesAnExistingFile) {
  const std::string path = (dir_ / "same.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(path, Gradient(9, 9), error)) << error;
  // The second picture is smaller, so a size or rows kept from the first would show.
  ASSERT_TRUE(WritePng(path, Gradient(2, 3), error)) << error;
  Bitmap back;
  ASSERT_TRUE(ReadPng(path, back, error)) << error;
  EXPECT_EQ(back, Gradient(2, 3));
}

TEST_F(PngFileTest, ReadingSomethingElseFails) {
  const std::string text = (dir_ / "text.png").string();
  // The unnamed stream closes at the end of this statement, so the text is on file before ReadPng
  // opens it.
  std::ofstream(text) << "not a picture";
  Bitmap back(3, 3);
  std::string error;
  EXPECT_FALSE(ReadPng(text, back, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(ReadPng((dir_ / "absent.png").string(), back, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace pb
