// Conversions between the text encodings that monitor data arrives in and the UTF-8 we show.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "toolkit/base/Utf8.h"

namespace pb {

// Each byte is the character of the same code (ISO 8859-1), written as UTF-8.
std::string Latin1ToUtf8(std::span<const std::uint8_t> bytes);

// Little-endian UTF-16 code units to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::span<const char16_t> units);

// UTF-8 to UTF-16 code units; malformed sequences become U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

// ASCII-only lower case, the way key names and hardware IDs are compared.
std::string AsciiLower(std::string text);
bool EqualsIgnoringCase(const std::string& a, const std::string& b);

}  // namespace pb
