// Text conversions between device bytes, registry UTF-16 and the UTF-8 we show.
#include <gtest/gtest.h>

#include "monitorinfo/TextCodec.h"

namespace pb {
namespace {

TEST(TextCodec, Latin1BytesAreTheCharactersOfTheSameCode) {
  const std::uint8_t bytes[] = {0x41, 0x00, 0x7F, 0x80, 0xA0, 0xE9, 0xFF};
  EXPECT_EQ(Latin1ToUtf8(bytes), std::string("A\0\x7F\u0080\u00A0é\u00FF", 11));
}

TEST(TextCodec, Utf8AndUtf16RoundTrip) {
  for (std::string text : {"", "MONITOR\\DEL40A5", "Größe", "監視", "\U0001F600 x"})
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  EXPECT_EQ(Utf8ToUtf16("\U0001F600"), std::u16string(u"\xD83D\xDE00"));
}

TEST(TextCodec, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    const char* utf8;
    const char16_t* utf16;
  };
  // clang-format off
  const Case cases[] = {
      {"\xFF" "A", u"\uFFFDA"},          // not a lead byte
      {"\xC3", u"\uFFFD"},               // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},     // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xE2\x28\xA1", u"\uFFFD(\uFFFD"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), std::u16string(c.utf16)) << c.utf8;
  const char16_t lone[] = {0xDC00, u'A', 0xD800};
  EXPECT_EQ(Utf16ToUtf8(lone), "\uFFFDA\uFFFD");
}

TEST(TextCodec, CaseIgnoringComparisonIsAsciiOnly) {
  EXPECT_EQ(AsciiLower("MONITOR\\Ab-Ü"), "monitor\\ab-Ü");
  EXPECT_TRUE(EqualsIgnoringCase("Device Parameters", "DEVICE parameters"));
  EXPECT_FALSE(EqualsIgnoringCase("Control", "Controls"));
}

}  // namespace
}  // namespace pb
