// EDID blocks from files: raw bytes, or hex text as EDID tools print it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pb {

// A hex line holds, between white space, only words made of an even number of hex digits
// ("00 ff ff" and "00ffff" both give three bytes); it needs at least one word.
bool IsHexLine(std::string_view line);

// The bytes of the first block of hex lines in `text`: the block starts at the first hex line
// and runs on over hex lines and blank lines up to the first other line.
std::vector<std::uint8_t> HexBlockBytes(std::string_view text);

// Content that is UTF-8 text without control characters other than white space is read as
// hex text, anything else (every real EDID: its header holds 00 and FF) as raw bytes.
// Nothing, with `error` set, when the content is empty or text without hex lines.
std::optional<std::vector<std::uint8_t>> ParseEdidContent(std::span<const std::uint8_t> content,
                                                          std::string& error);

// Larger files are refused: an EDID and any text around it are far smaller.
constexpr std::size_t kMaxEdidFileSize = 1 << 20;

// Reads and parses a file; `error` names the file and says what is wrong.
std::optional<std::vector<std::uint8_t>> ReadEdidFile(const std::filesystem::path& path,
                                                      std::string& error);

}  // namespace pb
