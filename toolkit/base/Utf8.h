// UTF-8 one code point at a time: the text the programs show and the bytes they are given.
#pragma once
#include <cstddef>
#include <string>

namespace pb {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes one code point at text[i], advancing i; malformed input yields U+FFFD and one byte.
char32_t DecodeUtf8(const std::string& text, std::size_t& i);

// Appends one Unicode code point as UTF-8 (surrogates and values past U+10FFFF become U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace pb
