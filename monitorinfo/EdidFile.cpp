// EDID blocks from files: raw bytes, or hex text as EDID tools print it.
#include "monitorinfo/EdidFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "monitorinfo/TextCodec.h"
#include "toolkit/base/SafeFile.h"

namespace pb {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Calls `word` for each run of non-blank characters of the line.
template <typename F>
void ForEachWord(std::string_view line, F word) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) word(line.substr(start, i - start));
  }
}

bool IsBlankLine(std::string_view line) {
  for (char c : line)
    if (!IsBlank(c)) return false;
  return true;
}

void AppendHexBytes(std::string_view line, std::vector<std::uint8_t>& bytes) {
  ForEachWord(line, [&](std::string_view word) {
    for (size_t k = 0; k + 1 < word.size(); k += 2)
      bytes.push_back(static_cast<std::uint8_t>(HexValue(word[k]) * 16 + HexValue(word[k + 1])));
  });
}

// UTF-8 that round-trips unchanged and holds no controls besides white space and line feeds.
bool IsText(std::span<const std::uint8_t> content) {
  std::string text(content.begin(), content.end());
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\n' && !IsBlank(static_cast<char>(c))) || c == 0x7F) return false;
  std::u16string units = Utf8ToUtf16(text);
  return Utf16ToUtf8(units) == text;
}

}  // namespace

bool IsHexLine(std::string_view line) {
  bool words = false, hex = true;
  ForEachWord(line, [&](std::string_view word) {
    words = true;
    if (word.size() % 2 != 0) hex = false;
    for (char c : word)
      if (HexValue(c) < 0) hex = false;
  });
  return words && hex;
}

std::vector<std::uint8_t> HexBlockBytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  bool inBlock = false;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (IsHexLine(line)) {
      inBlock = true;
      AppendHexBytes(line, bytes);
    } else if (inBlock && !IsBlankLine(line)) {
      break;
    }
  }
  return bytes;
}

std::optional<std::vector<std::uint8_t>> ParseEdidContent(std::span<const std::uint8_t> content,
                                                          std::string& error) {
  if (content.empty()) {
    error = "is empty";
    return std::nullopt;
  }
  if (!IsText(content)) return std::vector<std::uint8_t>(content.begin(), content.end());
  std::vector<std::uint8_t> bytes = HexBlockBytes(
      std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
  if (bytes.empty()) {
    error = "is text without hex bytes";
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadEdidFile(const std::filesystem::path& path,
                                                      std::string& error) {
  // Only a regular file is read, up to a bound: a pipe is not waited on, a device such as
  // /dev/zero is not read forever, and a read error is told as such.
  FileRead file = ReadFileSafely(path.string(), kMaxEdidFileSize);
  if (file.Outcome == ReadOutcome::TooLarge) {
    error = path.string() + " is larger than 1 MiB";
    return std::nullopt;
  }
  if (file.Outcome != ReadOutcome::Read) {
    error = file.Outcome == ReadOutcome::Missing
                ? "cannot read " + path.string() + ": No such file or directory"
                : file.Error;
    return std::nullopt;
  }
  const std::vector<std::uint8_t>& content = file.Bytes;
  std::optional<std::vector<std::uint8_t>> bytes = ParseEdidContent(content, error);
  if (!bytes) error = path.string() + " " + error;
  return bytes;
}

}  // namespace pb
