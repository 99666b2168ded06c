// Decoding of the EDID base block into the information panel's thirteen rows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "monitorinfo/EdidDecode.h"
#include "tests/monitorinfo/TestEdid.h"

namespace pb {
namespace {

using test::TestEdid;

// Checks how the 128-byte EDID base block becomes caption and value rows. Field tests are tables
// of FieldCase entries: CheckFieldCases() lets each case write its bytes into a TestEdid, decodes
// it through Decode() and picks one value with Row(). The tests for the all-zero block and the
// typical monitor compare the full list, so order and captions count too. DiagonalInches and
// IntToHexText are checked directly.
std::string Row(const InfoRows& rows, const std::string& caption) {
  for (const InfoRow& row : rows)
    if (row.Caption == caption) return row.Value;
  // Fails the test here, so that a case expecting an empty value cannot pass on the empty string
  // returned for a missing row.
  ADD_FAILURE() << "no row " << caption;
  return "";
}

InfoRows Decode(const TestEdid& edid, const std::string& separator = ".") {
  return DecodeEdidRows(edid.Buffer(), separator);
}

InfoRows Rows(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  InfoRows rows;
  for (auto [caption, value] : pairs) rows.push_back({caption, value});
  return rows;
}

// Zero does not mean absent in every row: date, input type, image size and gamma still show
// values. Gamma is (byte + 100) / 100, so byte 0 gives 1.00, and a clear top bit of byte 20 gives
// Analog.
TEST(DecodeEdidRows, AllZeroBlock) {
  EXPECT_EQ(DecodeEdidRows(EdidBuffer{}, "."), Rows({{"Model type", "N/A"},
                                                     {"Serial number", "N/A"},
                                                     {"Manufacturer", "N/A"},
                                                     {"Manufacture date", "01 / 1990"},
                                                     {"EDID version", "N/A"},
                                                     {"Monitor ID", "N/A"},
                                                     {"Input type", "Analog"},
                                                     {"Image size", "0 cm x 0 cm (0\")"},
                                                     {"Gamma value", "1.00"},
                                                     {"Vertical frequency", "N/A"},
                                                     {"Horizontal frequency", "N/A"},
                                                     {"Pixel clock", "N/A"},
                                                     {"Power management", "N/A"}}));
}

// kTypicalRows in EdidCliTest.cpp holds the same values, so a change to TypicalMonitor() has to be
// followed in both places.
TEST(DecodeEdidRows, TypicalMonitorInPanelOrder) {
  EXPECT_EQ(Decode(test::TypicalMonitor()), Rows({{"Model type", "DELL U2412M"},
                                                  {"Serial number", "F525M1AB123L"},
                                                  {"Manufacturer", "DEL"},
                                                  {"Manufacture date", "03 / 2012"},
                                                  {"EDID version", "1.3"},
                                                  {"Monitor ID", "40A5"},
                                                  {"Input type", "Digital"},
                                                  {"Image size", "53 cm x 30 cm (24\")"},
                                                  {"Gamma value", "2.20"},
                                                  {"Vertical frequency", "56 Hz..76 Hz"},
                                                  {"Horizontal frequency", "30 Khz..83 Khz"},
                                                  {"Pixel clock", "170 Mhz"},
                                                  {"Power management", "Active-off / low power"}}));
}

TEST(DecodeEdidRows, FailureRows) {
  InfoRows na = NotAvailableEdidRows(), empty = EmptyEdidRows();
  ASSERT_EQ(na.size(), 13u);
  ASSERT_EQ(empty.size(), 13u);
  InfoRows decoded = DecodeEdidRows(EdidBuffer{}, ".");
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ(na[k], (InfoRow{decoded[k].Caption, "N/A"}));
    EXPECT_EQ(empty[k], (InfoRow{decoded[k].Caption, ""}));
  }
}

struct FieldCase {
  const char* what;
  std::function<void(TestEdid&)> build;
  const char* caption;
  const char* expected;
};

void CheckFieldCases(const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    // A new block for each case, so bytes set by one cannot show up in the next.
    TestEdid edid;
    c.build(edid);
    EXPECT_EQ(Row(Decode(edid), c.caption), c.expected) << c.what;
  }
}

// Four descriptors of 18 bytes start at bytes 54, 72, 90 and 108. One counts as a name or serial
// number when 0, 0, 0 and the tag stand in a row inside it; its text runs from byte 4 to the first
// line feed and is then trimmed at both ends. When two carry the same tag, the later one wins.
TEST(DecodeEdidRows, DescriptorTexts) {
  CheckFieldCases({
      {"12 characters, line feed, space",
       [](TestEdid& e) { e.TextDescriptor(0, 0xFC, "ABCDEFGHIJKL\n "); }, "Model type",
       "ABCDEFGHIJKL"},
      {"13 characters fill the descriptor",
       [](TestEdid& e) { e.TextDescriptor(0, 0xFC, "ABCDEFGHIJKLM"); }, "Model type",
       "ABCDEFGHIJKLM"},
      {"text after the line feed is dropped",
       [](TestEdid& e) { e.TextDescriptor(0, 0xFC, "AB\nCD"); }, "Model type", "AB"},
      {"spaces and controls trimmed, inner ones kept",
       [](TestEdid& e) { e.TextDescriptor(0, 0xFC, "  \x01Pro  Art\x1F ", 0x00); }, "Model type",
       "Pro  Art"},
      {"bytes above 0x7F are Latin-1 characters",
       [](TestEdid& e) { e.TextDescriptor(0, 0xFC, "Caf\xE9 \xFF\xA0x"); }, "Model type",
       "Café ÿ\u00A0x"},
      {"blank text is an empty value", [](TestEdid& e) { e.TextDescriptor(0, 0xFC, "\n"); },
       "Model type", ""},
      {"no name descriptor", [](TestEdid& e) { e.TextDescriptor(0, 0xFF, "123"); }, "Model type",
       "N/A"},
      {"serial number", [](TestEdid& e) { e.TextDescriptor(3, 0xFF, "SN 0042\n"); },
       "Serial number", "SN 0042"},
      {"the later of two name descriptors",
       [](TestEdid& e) { e.TextDescriptor(1, 0xFC, "Second").TextDescriptor(0, 0xFC, "First"); },
       "Model type", "Second"},
      {"the later of two serial descriptors",
       [](TestEdid& e) {
         // Written in the order 2, 3, 0: the position in the block decides, not the order of the
         // calls, so descriptor 3 wins.
         e.TextDescriptor(2, 0xFF, "B").TextDescriptor(3, 0xFF, "C").TextDescriptor(0, 0xFF, "A");
       },
       "Serial number", "C"},
      {"tag away from the descriptor's start; text still from byte 4",
       [](TestEdid& e) {
         // The tag sits at offsets 9 to 12. The text is still read from offset 4 and stops at the
         // line feed at offset 8, which leaves Name.
         e.RawDescriptor(2, {1, 2, 3, 4, 'N', 'a', 'm', 'e', 0x0A, 0, 0, 0, 0xFC, 0x20});
       },
       "Model type", "Name"},
      {"tag split across two descriptors does not count",
       [](TestEdid& e) {
         // Bytes 69 to 71 are the last of descriptor 0, and 0xFC falls on byte 72, the first of
         // descriptor 1.
         e.Set(54 + 15, {0, 0, 0, 0xFC, 'X'});
       },
       "Model type", "N/A"},
      {"tag outside the descriptors does not count",
       [](TestEdid& e) {
         // Bytes 48 to 52 lie before the first descriptor, and byte 126 lies just past the last
         // one, which ends at 125. A search running one byte too far could find a tag there.
         e.Set(48, {0, 0, 0, 0xFC, 'X'}).Set(126, {0xFC});
       },
       "Model type", "N/A"},
  });
}

// The limits are descriptor bytes 5 to 9: lowest and highest vertical, lowest and highest
// horizontal, then the pixel clock in steps of 10 MHz, so 17 gives 170 and 255 gives 2550.
TEST(DecodeEdidRows, RangeLimits) {
  CheckFieldCases({
      {"vertical", [](TestEdid& e) { e.RangeDescriptor(3, 56, 76, 30, 83, 17); },
       "Vertical frequency", "56 Hz..76 Hz"},
      {"horizontal", [](TestEdid& e) { e.RangeDescriptor(3, 56, 76, 30, 83, 17); },
       "Horizontal frequency", "30 Khz..83 Khz"},
      {"pixel clock", [](TestEdid& e) { e.RangeDescriptor(0, 0, 0, 0, 0, 255); }, "Pixel clock",
       "2550 Mhz"},
      {"no range descriptor", [](TestEdid& e) { e.TextDescriptor(3, 0xFC, "X"); }, "Pixel clock",
       "N/A"},
      {"the later of two",
       [](TestEdid& e) {
         e.RangeDescriptor(1, 50, 60, 31, 80, 9).RangeDescriptor(0, 1, 2, 3, 4, 5);
       },
       "Vertical frequency", "50 Hz..60 Hz"},
      {"tag at offset 3: the limits are still descriptor bytes 5 to 9",
       [](TestEdid& e) {
         // Zeros at offsets 3 to 5 and 0xFD at 6 make the tag. Bytes 5 and 6 thus belong to the
         // tag and to the vertical limits at once: 0 and 0xFD, which is 253.
         e.RawDescriptor(1, {0x11, 0x22, 0x33, 0, 0, 0, 0xFD, 0x99, 0x00, 0x44});
       },
       "Vertical frequency", "0 Hz..253 Hz"},
      {"tag at offset 3, horizontal",
       [](TestEdid& e) {
         // Offsets 7 and 8 hold 0x99, which is 153, and 0. Offset 9 holds 0x44, which is 68 and
         // gives the 680 MHz of the next case.
         e.RawDescriptor(1, {0x11, 0x22, 0x33, 0, 0, 0, 0xFD, 0x99, 0x00, 0x44});
       },
       "Horizontal frequency", "153 Khz..0 Khz"},
      {"tag at offset 3, pixel clock",
       [](TestEdid& e) {
         e.RawDescriptor(1, {0x11, 0x22, 0x33, 0, 0, 0, 0xFD, 0x99, 0x00, 0x44});
       },
       "Pixel clock", "680 Mhz"},
  });
}

// Further down, a zero product byte adds no digits while a nonzero one gives two, so 0x0005 shows
// 05 and 0x0110 shows 0110. In byte 24, 0x20 outranks 0x40, which outranks 0x80, when several are
// set together.
TEST(DecodeEdidRows, FixedFields) {
  CheckFieldCases({
      {"letters ABC",
       [](TestEdid& e) {
         // Bytes 8 and 9 form 0x0443. Below the top bit it splits into the five-bit groups 00001,
         // 00010 and 00011, and each is added to 64, the code before A.
         e.Set(8, {0x04, 0x43});
       },
       "Manufacturer", "ABC"},
      {"bit 7 of byte 8 is not a letter bit",
       [](TestEdid& e) {
         e.Set(8, {0x84, 0x43});
       },
       "Manufacturer", "ABC"},
      {"a zero letter is an at sign",
       [](TestEdid& e) {
         e.Set(8, {0x04, 0x03});
       },
       "Manufacturer", "A@C"},
      {"letter values above 26",
       [](TestEdid& e) {
         // All three groups are 31, and 64 + 31 is 95, the underscore.
         e.Set(8, {0x7F, 0xFF});
       },
       "Manufacturer", "___"},
      {"only the last letter",
       [](TestEdid& e) {
         // Two zero bytes would give N/A, but one set bit is enough for three characters.
         e.Set(8, {0x00, 0x01});
       },
       "Manufacturer", "@@A"},
      {"version 1.4",
       [](TestEdid& e) {
         e.Set(18, {1, 4});
       },
       "EDID version", "1.4"},
      {"version 0.1",
       [](TestEdid& e) {
         e.Set(18, {0, 1});
       },
       "EDID version", "0.1"},
      {"version 2.0",
       [](TestEdid& e) {
         e.Set(18, {2, 0});
       },
       "EDID version", "2.0"},
      {"version digits past 9 are the next characters",
       [](TestEdid& e) {
         // 48 + 10 is 58, the colon, and 48 + 255 is 303, which is U+012F.
         e.Set(18, {10, 255});
       },
       "EDID version", ":.\u012F"},
      {"product 40A5", [](TestEdid& e) { e.ProductCode(0x40A5); }, "Monitor ID", "40A5"},
      {"high byte zero", [](TestEdid& e) { e.ProductCode(0x0005); }, "Monitor ID", "05"},
      {"low byte zero", [](TestEdid& e) { e.ProductCode(0x1200); }, "Monitor ID", "12"},
      {"0C", [](TestEdid& e) { e.ProductCode(0x000C); }, "Monitor ID", "0C"},
      {"both bytes padded", [](TestEdid& e) { e.ProductCode(0x0110); }, "Monitor ID", "0110"},
      {"FFFF", [](TestEdid& e) { e.ProductCode(0xFFFF); }, "Monitor ID", "FFFF"},
      {"digital", [](TestEdid& e) { e.Set(20, {0x80}); }, "Input type", "Digital"},
      {"analog with other bits", [](TestEdid& e) { e.Set(20, {0x7F}); }, "Input type", "Analog"},
      {"image 255 x 255",
       [](TestEdid& e) {
         // The diagonal is 360.6 cm, and 360.6 / 2.54 is 141.98.
         e.Set(21, {255, 255});
       },
       "Image size", "255 cm x 255 cm (142\")"},
      {"image 2 x 0",
       [](TestEdid& e) {
         e.Set(21, {2, 0});
       },
       "Image size", "2 cm x 0 cm (1\")"},
      {"image 60 x 34",
       [](TestEdid& e) {
         e.Set(21, {60, 34});
       },
       "Image size", "60 cm x 34 cm (27\")"},
      {"gamma 2.20", [](TestEdid& e) { e.Set(23, {120}); }, "Gamma value", "2.20"},
      {"gamma 3.55", [](TestEdid& e) { e.Set(23, {255}); }, "Gamma value", "3.55"},
      {"gamma 1.05", [](TestEdid& e) { e.Set(23, {5}); }, "Gamma value", "1.05"},
      {"gamma 2.00", [](TestEdid& e) { e.Set(23, {100}); }, "Gamma value", "2.00"},
      {"all three power bits", [](TestEdid& e) { e.Set(24, {0xE0}); }, "Power management",
       "Active-off / low power"},
      {"standby and suspend", [](TestEdid& e) { e.Set(24, {0xC0}); }, "Power management",
       "Suspend"},
      {"standby", [](TestEdid& e) { e.Set(24, {0x80}); }, "Power management", "Standby"},
      {"active-off alone", [](TestEdid& e) { e.Set(24, {0x20}); }, "Power management",
       "Active-off / low power"},
      {"standby and active-off", [](TestEdid& e) { e.Set(24, {0xA0}); }, "Power management",
       "Active-off / low power"},
      {"other feature bits", [](TestEdid& e) { e.Set(24, {0x1F}); }, "Power management", "N/A"},
  });
}

// The month is that of 1 January plus 7 x week days; the year is 1990 plus the year byte and does
// not move when the days run past December. Week 10 of 2012: 70 days, less 60 for January and
// February, lands on 11 March. Week 255 is 1785 days, which lands in November four years on.
TEST(DecodeEdidRows, ManufactureDate) {
  struct Case {
    std::uint8_t week, year;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, "01 / 1990"},
      {10, 22, "03 / 2012"},     // 11 March
      {44, 22, "11 / 2012"},     // 4 November
      {52, 23, "12 / 2013"},     // 31 December of a common year
      {52, 22, "12 / 2012"},     // 30 December of a leap year
      {53, 23, "01 / 2013"},     // 7 January of the next year; the year shown stays
      {39, 23, "10 / 2013"},     // day 273 is 1 October in a common year
      {39, 22, "09 / 2012"},     // and 30 September in a leap year
      {39, 10, "09 / 2000"},     // 2000 is a leap year
      {39, 110, "10 / 2100"},    // 2100 is not
      {255, 255, "11 / 2245"},   // 21 November 2249
      {255, 0, "11 / 1990"},     // 21 November 1994
  };
  // clang-format on
  for (const Case& c : cases) {
    TestEdid edid;
    edid.Set(16, {c.week, c.year});
    EXPECT_EQ(Row(Decode(edid), "Manufacture date"), c.expected)
        << "week " << int(c.week) << " year byte " << int(c.year);
  }
}

TEST(DecodeEdidRows, GammaUsesTheDecimalSeparator) {
  TestEdid edid;
  edid.Set(23, {120});
  EXPECT_EQ(Row(Decode(edid, ","), "Gamma value"), "2,20");
  // This separator is two bytes in UTF-8, so it has to be inserted as a string, not as one
  // character.
  EXPECT_EQ(Row(Decode(edid, "\u066B"), "Gamma value"), "2\u066B20");
}

TEST(DecodeEdidRows, BytesPastTheBaseBlockAreIgnored) {
  EdidBuffer buffer = test::TypicalMonitor().Buffer();
  InfoRows base = DecodeEdidRows(buffer, ".");
  // Puts 0 and the name tag's byte into the space past byte 127, after the expected rows were
  // taken from the untouched buffer.
  for (std::size_t k = 128; k < buffer.size(); ++k) buffer[k] = k % 2 ? 0xFC : 0x00;
  EXPECT_EQ(DecodeEdidRows(buffer, "."), base);
}

// Every size pair rounds to the nearest whole inch. The reference compares squares in
// integers: n is right when 254(n - 1/2) <= 100 d < 254(n + 1/2).
TEST(DiagonalInches, EverySizePair) {
  for (int h = 0; h < 256; ++h)
    for (int v = 0; v < 256; ++v) {
      // With d the diagonal in cm, this is (100 d) squared, and 127 (2n + 1) below is 254 (n +
      // 1/2), so n grows until the next half inch lies beyond d. For 2 x 0, 127 squared is 16129,
      // not above 40000, but 381 squared is 145161, so n stops at 1.
      long long squared = 10000LL * (h * h + v * v);
      long n = 0;
      while ((127LL * (2 * n + 1)) * (127LL * (2 * n + 1)) <= squared) ++n;
      ASSERT_EQ(DiagonalInches(h, v), n) << h << " x " << v;
    }
}

TEST(IntToHexText, Digits) {
  struct Case {
    long long value;
    const char* text;
  };
  // Zero and negative numbers give an empty text; the others give upper-case digits without
  // leading zeros.
  const Case cases[] = {{0, ""},     {-5, ""},         {1, "1"},       {10, "A"},
                        {255, "FF"}, {0x40A5, "40A5"}, {4096, "1000"}, {0x7FFFFFFF, "7FFFFFFF"}};
  for (const Case& c : cases) EXPECT_EQ(IntToHexText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace pb
