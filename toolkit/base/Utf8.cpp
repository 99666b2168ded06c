// UTF-8 decoding that never fails (malformed bytes become U+FFFD) and encoding.
#include "toolkit/base/Utf8.h"

namespace pb {

namespace {

// Decoding takes the length from the lead byte, gathers the continuation bits and then rejects
// values the encoding forbids; encoding picks the length from the value. Both substitute the
// replacement character, so callers need no error path.
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII; leads above F4
  // would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

char32_t DecodeUtf8(const std::string& text, std::size_t& i) {
  unsigned char lead = static_cast<unsigned char>(text[i]);
  int length = SequenceLength(lead);
  if (length == 0 || i + length > text.size()) {
    ++i;
    return kReplacementCharacter;
  }
  // The shift strips the length marker: for E2 82 AC the mask is 0x0F, leaving 2, and the loop
  // builds 0x82, then 0x20AC.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      // Skipping only the lead lets the byte that broke the sequence be decoded in its own right.
      ++i;
      return kReplacementCharacter;
    }
    c = (c << 6) | (next & 0x3F);
  }
  static const char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms are caught here: E0 80 80 yields 0, below the 0x800 a three-byte sequence must
  // reach.
  if (c < kShortest[length] || IsSurrogate(c) || c > 0x10FFFF) {
    ++i;
    return kReplacementCharacter;
  }
  i += length;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacementCharacter;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace pb
