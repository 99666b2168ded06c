// Reading EDID files: raw bytes, or the hex text EDID tools print.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "monitorinfo/EdidFile.h"

namespace pb {
namespace {

// Follows an EDID file from a single line up to the whole file: which lines count as hex, which of
// them form the block, whether content is raw or hex text, and which files are refused.
// ParseEdidContent and ReadEdidFile report a failure through an error string beside a result
// without a value. Bytes() turns text into the byte vectors used as content.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A hex line holds at least one pair of digits, and each run of digits between white space has an
// even length. So 00ff passes as two bytes, 00 fff fails on its run of three, and the carriage
// return of a CRLF file counts as white space.
TEST(IsHexLine, WhatCountsAsAHexLine) {
  struct Case {
    const char* line;
    bool hex;
  };
  // clang-format off
  const Case cases[] = {
      {"00 ff ff ff ff ff ff 00 10 ac a5 40 4c 34 35 30", true},
      {"00 FF Ab", true},
      {"\t\t00ffffffffffff0010aca5404c343530", true},  // digits written together in pairs
      {"  00\tff  ", true},
      {"00 ff\r", true},                               // a CRLF file
      {"", false},
      {"   ", false},
      {"0", false},
      {"000", false},
      {"00 fff", false},
      {"0g", false},
      {"0x00 0xff", false},
      {"00:ff", false},
      {"00000000: 00ff ffff ffff ff00", false},       // a dump with an offset column
      {"edid-decode (hex):", false},
      {"Block 0, Base EDID:", false},
      {"00 ff x", false},
      {"ad be ef", true},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(IsHexLine(c.line), c.hex) << "'" << c.line << "'";
}

// Lines before the first hex line are skipped and blank lines inside the block are passed over.
// The first other line ends it for good, so de ad after the dashes is left out.
TEST(HexBlockBytes, TheFirstBlockOfHexLines) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::uint8_t> bytes;
  };
  // clang-format off
  const Case cases[] = {
      {"bare hex", "00 ff\n10 20\n", {0x00, 0xFF, 0x10, 0x20}},
      {"no final line feed", "00 ff\n10", {0x00, 0xFF, 0x10}},
      {"surrounding text ignored",
       "edid-decode (hex):\n\n00 ff ff ff\nff ff ff 00\n\n----------------\n\nBlock 0, Base EDID:\n",
       {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
      {"blank lines inside the block", "00 01\n\n  \n02 03\nend\n", {0, 1, 2, 3}},
      {"hex after the first other line is not part of it",
       "00 01\n----\nde ad\n", {0, 1}},
      {"an indented dump", "EDID:\n\t\t00ffff00\n\t\t0102\nGAMMA_LUT: x\n", {0, 0xFF, 0xFF, 0, 1, 2}},
      {"CRLF lines", "00 ff\r\n10 20\r\n", {0x00, 0xFF, 0x10, 0x20}},
      {"no hex at all", "Manufacturer: DEL\n", {}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(HexBlockBytes(c.text), c.bytes) << c.what;
}

// A zero byte, or a byte such as 0xFF that cannot occur in UTF-8, makes the content raw, and it is
// returned unchanged; text is searched for hex. The zero-byte case gives the string its length of
// 6, since the constructor would otherwise stop at the zero.
TEST(ParseEdidContent, RawOrHex) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> content;
    std::vector<std::uint8_t> bytes;
    const char* error;
  };
  const std::vector<std::uint8_t> raw = {0x00, 0xFF, 0xFF, 0x00, 0x41, 0x0A};
  // clang-format off
  const Case cases[] = {
      {"raw bytes", raw, raw, ""},
      {"raw without a zero byte", {0xFF, 0x41, 0x42}, {0xFF, 0x41, 0x42}, ""},
      {"a zero byte in hex-looking text makes it raw", Bytes(std::string("00 ff\0", 6)),
       Bytes(std::string("00 ff\0", 6)), ""},
      {"hex text", Bytes("00 ff\n"), {0x00, 0xFF}, ""},
      {"UTF-8 text around hex", Bytes("Größe: 53 cm\n\n00 01\n\n°\n"), {0x00, 0x01}, ""},
      {"empty", {}, {}, "is empty"},
      {"text without hex", Bytes("Manufacturer: DEL\nModel: 16549\n"), {}, "is text without hex bytes"},
      {"white space only", Bytes(" \n\t\n"), {}, "is text without hex bytes"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string error;
    auto bytes = ParseEdidContent(c.content, error);
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(bytes.value_or(std::vector<std::uint8_t>{}), c.bytes) << c.what;
    // value_or above makes a failure look like an empty result, so has_value() is checked apart.
    EXPECT_EQ(bytes.has_value(), std::string(c.error).empty()) << c.what;
  }
}

TEST(ReadEdidFile, Errors) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "pixbrook-edidfile-test";
  fs::create_directories(dir);
  std::ofstream(dir / "empty.bin").close();
  std::string error;
  EXPECT_FALSE(ReadEdidFile(dir / "missing.bin", error));
  EXPECT_EQ(error, "cannot read " + (dir / "missing.bin").string() + ": No such file or directory");
  EXPECT_FALSE(ReadEdidFile(dir, error));
  EXPECT_EQ(error, "cannot read " + dir.string() + ": it is a directory");
  EXPECT_FALSE(ReadEdidFile(dir / "empty.bin", error));
  EXPECT_EQ(error, (dir / "empty.bin").string() + " is empty");
  // /dev/zero never ends, so it has to be refused by its kind and not by reading to the end.
  EXPECT_FALSE(ReadEdidFile("/dev/zero", error));
  EXPECT_EQ(error, "cannot read /dev/zero: it is a device");
  fs::path pipe = dir / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // refused at once, not waited on
  EXPECT_FALSE(ReadEdidFile(pipe, error));
  EXPECT_EQ(error, "cannot read " + pipe.string() + ": it is a named pipe");
  // Exactly the largest size allowed: six characters replace six, so the length stays, and the
  // rest is a blank line. The single space appended below takes the file over the limit.
  std::string big(kMaxEdidFileSize, ' ');
  big.replace(0, 6, "00 ff\n");
  std::ofstream(dir / "big.txt") << big;
  EXPECT_EQ(ReadEdidFile(dir / "big.txt", error), (std::vector<std::uint8_t>{0x00, 0xFF}));
  std::ofstream(dir / "big.txt", std::ios::app) << ' ';
  EXPECT_FALSE(ReadEdidFile(dir / "big.txt", error));
  EXPECT_EQ(error, (dir / "big.txt").string() + " is larger than 1 MiB");
  // mkfifo fails on a path that exists, so the pipe must be gone before the next run.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pb
