// The command-line renderer still draws labels when the font configuration has no fonts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/TempDir.h"
#include "tests/text/TextCheck.h"
#include "toolkit/imagefile/PngFile.h"

namespace pb::test {
namespace {

std::string ReadAll(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path).rdbuf();
  return s.str();
}

TEST(CliFonts, FontConfigurationWithoutFontsFallsBackToFontFiles) {
  pb::testing::TempDir dir;
  std::ofstream(dir / "empty.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  std::string command = "FONTCONFIG_FILE='" + (dir / "empty.conf") +
                        "' '" PIXBROOK_CLI "' render 16 0 900x600 '" + (dir / "out.png") + "' 2>'" +
                        (dir / "err.txt") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir / "err.txt");
  Bitmap shot;
  std::string error;
  ASSERT_TRUE(ReadPng(dir / "out.png", shot, error)) << error;
  // Square "1" of the dark levels spans (175, 25) to (275, 125); its grey label is inside.
  Rect ink = InkBox(shot, {175, 25, 275, 125}, 0x010101);
  EXPECT_FALSE(ink.Empty());
  EXPECT_GT(CountPixels(shot, {175, 25, 275, 125}, 0x808080), 5);
  std::string err = ReadAll(dir / "err.txt");
  EXPECT_NE(err.find("pixbrook-cli: "), std::string::npos) << err;
}

}  // namespace
}  // namespace pb::test
