// Paths to and from the UTF-8 text the program keeps them in, whatever the system's own encoding
// of file names is (UTF-16 on Windows).
#pragma once
#include <filesystem>
#include <string>

namespace pb {

inline std::filesystem::path Utf8Path(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace pb
