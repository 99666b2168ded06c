// Conversions between the text encodings that monitor data arrives in and the UTF-8 we show.
#include "monitorinfo/TextCodec.h"

#include "toolkit/base/Utf8.h"

namespace pb {

// Converts text one code point at a time, with AppendUtf8 and DecodeUtf8 handling the UTF-8 side.
// The two UTF-16 functions mirror each other in joining and splitting surrogate pairs. The case
// functions change ASCII letters alone, so multi-byte UTF-8 sequences pass through intact and
// lengths stay the same.
std::string Latin1ToUtf8(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::uint8_t b : bytes) AppendUtf8(out, b);
  return out;
}

std::string Utf16ToUtf8(std::span<const char16_t> units) {
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    bool high = c >= 0xD800 && c <= 0xDBFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // Ten bits come from each half: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, c);  // a surrogate left unpaired turns into U+FFFD here
  }
  return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    // The loop has no step of its own; DecodeUtf8 moves i past what it has read.
    char32_t c = DecodeUtf8(text, i);
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

}  // namespace pb
