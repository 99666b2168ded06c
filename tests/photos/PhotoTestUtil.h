// Helpers for the photo tests: reading source files and fixtures as bytes.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pb::test {

inline std::string SourcePath(const std::string& relative) {
  return std::string(PIXBROOK_SOURCE_DIR) + "/" + relative;
}

inline std::string FixturePath(const std::string& name) {
  return SourcePath("tests/photos/fixtures/" + name);
}

// Bytes that are not a good picture, and what the error says about them.
struct BadPicture {
  const char* what;
  std::vector<unsigned char> bytes;
  const char* reason;
};

// The whole file; a test that reads a missing file fails here rather than on empty data.
inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace pb::test
