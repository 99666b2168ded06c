// Decodes the EDID base block into the information panel's thirteen monitor rows.
#include "monitorinfo/EdidDecode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "monitorinfo/NumberText.h"
#include "monitorinfo/TextCodec.h"

namespace pb {

namespace {

// The four descriptors start at bytes 54, 72, 90 and 108 and end before byte 126, so they stay
// inside the 128-byte base block.
constexpr int kFirstDescriptor = 54;
constexpr int kDescriptorSize = 18;
constexpr int kDescriptorCount = 4;
constexpr std::uint8_t kSerialTag = 0xFF, kNameTag = 0xFC, kRangeTag = 0xFD;

const std::uint8_t* Descriptor(const EdidBuffer& edid, int index) {
  return edid.data() + kFirstDescriptor + kDescriptorSize * index;
}

// The highest-numbered descriptor whose 18 bytes hold 00 00 00 <tag> anywhere, or -1.
int LastDescriptorWithTag(const EdidBuffer& edid, std::uint8_t tagByte) {
  const std::uint8_t tag[4] = {0, 0, 0, tagByte};
  int found = -1;
  // The loop runs on after a hit so that a later descriptor replaces an earlier one: with the tag
  // in descriptors 1 and 3 the result is 3.
  for (int d = 0; d < kDescriptorCount; ++d) {
    const std::uint8_t* begin = Descriptor(edid, d);
    if (std::search(begin, begin + kDescriptorSize, tag, tag + 4) != begin + kDescriptorSize)
      found = d;
  }
  return found;
}

// Descriptor bytes 4 to 17, up to the first line feed, without surrounding controls/spaces.
std::string DescriptorText(const EdidBuffer& edid, int index) {
  const std::uint8_t* first = Descriptor(edid, index) + 4;
  // Without a line feed, last is first + 14, the end of the descriptor, so the text cannot run
  // into the next one.
  const std::uint8_t* last = std::find(first, first + 14, 0x0A);
  while (first != last && *first <= 0x20) ++first;
  while (last != first && *(last - 1) <= 0x20) --last;
  return Latin1ToUtf8({first, last});
}

// "N/A" means that no descriptor carries the tag. One that is there but holds only blanks gives an
// empty text.
std::string TextRow(const EdidBuffer& edid, std::uint8_t tag) {
  int d = LastDescriptorWithTag(edid, tag);
  return d < 0 ? "N/A" : DescriptorText(edid, d);
}

std::string Manufacturer(const EdidBuffer& edid) {
  // Three five-bit letters are packed into two bytes, the middle one straddling both. Bytes 0x04
  // 0x43 give 1, 2 and 3, which the 64 added below turns into "ABC".
  int letters[3] = {(edid[8] >> 2) & 0x1F, ((edid[8] & 0x03) << 3) | (edid[9] >> 5),
                    edid[9] & 0x1F};
  if (letters[0] == 0 && letters[1] == 0 && letters[2] == 0) return "N/A";
  std::string text;
  for (int v : letters) text += static_cast<char>(64 + v);
  return text;
}

std::string ManufactureDate(const EdidBuffer& edid) {
  int year = 1990 + edid[17];
  // Week 5 is 35 days after 1 January; taking off January's 31 leaves 4, so the month is 02. Week
  // 0 gives 01.
  int month = MonthOfWeek(year, edid[16]);
  return (month < 10 ? "0" : "") + std::to_string(month) + " / " + std::to_string(year);
}

std::string EdidVersion(const EdidBuffer& edid) {
  std::string text;
  // Adding 48 turns 0 to 9 into digits, so bytes 1 and 4 read "1.4". The sum can reach 303, more
  // than one char holds, so it is appended as a code point.
  AppendUtf8(text, 48 + edid[18]);
  text += '.';
  AppendUtf8(text, 48 + edid[19]);
  return text == "0.0" ? "N/A" : text;
}

// IntToHexText has no digits for zero, so a zero byte stays empty here. MonitorId relies on this:
// its text is empty, and shown as "N/A", exactly when both bytes are zero.
std::string TwoHexDigits(std::uint8_t byte) {
  std::string hex = IntToHexText(byte);
  return hex.size() == 1 ? "0" + hex : hex;
}

std::string MonitorId(const EdidBuffer& edid) {
  // The low byte is stored first, so the bytes are swapped for display: 0x34 0x12 reads "1234".
  std::string id = TwoHexDigits(edid[11]) + TwoHexDigits(edid[10]);
  return id.empty() ? "N/A" : id;
}

std::string ImageSize(const EdidBuffer& edid) {
  int h = edid[21], v = edid[22];
  return std::to_string(h) + " cm x " + std::to_string(v) + " cm (" +
         std::to_string(DiagonalInches(h, v)) + "\")";
}

std::string PowerManagement(const EdidBuffer& edid) {
  std::uint8_t features = edid[24];
  // The first set bit in this order wins and one mode is shown: 0xE0 has all three bits set and
  // gives "Active-off / low power".
  if (features & 0x20) return "Active-off / low power";
  if (features & 0x40) return "Suspend";
  if (features & 0x80) return "Standby";
  return "N/A";
}

// Values and captions are paired by index alone, so the list in DecodeEdidRows must keep the order
// of kEdidCaptions. IdentityOf also picks rows by position.
InfoRows WithCaptions(const std::array<std::string, kEdidRowCount>& values) {
  InfoRows rows;
  for (int k = 0; k < kEdidRowCount; ++k) rows.push_back({kEdidCaptions[k], values[k]});
  return rows;
}

}  // namespace

std::string IntToHexText(long long value) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // The lowest digit comes out first, so each one goes in front: 26 gives "A", then "1A".
  for (; value > 0; value /= 16) text.insert(text.begin(), kDigits[value % 16]);
  return text;
}

// An image of 60 x 34 cm has a diagonal of about 68.96 cm, or 27.15 inches, and gives 27. Squaring
// as double keeps large sizes from overflowing int.
long DiagonalInches(int h, int v) {
  // lrint rounds halves to the even neighbour in the default rounding mode.
  return std::lrint(std::sqrt(double(h) * h + double(v) * v) / 2.54);
}

int MonthOfWeek(int year, int weeks) {
  auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
  long days = 7L * std::max(weeks, 0);
  // Whole years are taken off first, so weeks past the year's end count in the next one: week 53
  // of 2020 is 371 days, less 366 leaves 5, January 2021. Negative weeks count as 0.
  for (; days >= (leap(year) ? 366 : 365); ++year) days -= leap(year) ? 366 : 365;
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m < 12; ++m) {
    int length = kMonthDays[m] + (m == 1 && leap(year) ? 1 : 0);
    if (days < length) return m + 1;
    days -= length;
  }
  // The loop above always returns, because the days left are fewer than the year has; this line
  // only completes the function.
  return 12;
}

InfoRows DecodeEdidRows(const EdidBuffer& edid, const std::string& decimalSeparator) {
  int range = LastDescriptorWithTag(edid, kRangeTag);
  const std::uint8_t* limits = range < 0 ? nullptr : Descriptor(edid, range);
  // All three range rows depend on the same descriptor, so without it each shows "N/A" and the
  // formatters never see a null pointer. The offsets they use count from the descriptor's start,
  // tag bytes included.
  auto fromRange = [&](auto format) { return limits ? format(limits) : std::string("N/A"); };
  return WithCaptions({
      TextRow(edid, kNameTag),
      TextRow(edid, kSerialTag),
      Manufacturer(edid),
      ManufactureDate(edid),
      EdidVersion(edid),
      MonitorId(edid),
      edid[20] & 0x80 ? "Digital" : "Analog",
      ImageSize(edid),
      FixedTwoDecimals(100 + edid[23], 100, decimalSeparator),
      fromRange([](const std::uint8_t* d) {
        return std::to_string(d[5]) + " Hz.." + std::to_string(d[6]) + " Hz";
      }),
      fromRange([](const std::uint8_t* d) {
        return std::to_string(d[7]) + " Khz.." + std::to_string(d[8]) + " Khz";
      }),
      fromRange([](const std::uint8_t* d) { return std::to_string(d[9] * 10) + " Mhz"; }),
      PowerManagement(edid),
  });
}

InfoRows NotAvailableEdidRows() {
  std::array<std::string, kEdidRowCount> values;
  values.fill("N/A");
  return WithCaptions(values);
}

// The empty braces make an array of empty strings, so the panel keeps its captions beside blank
// values.
InfoRows EmptyEdidRows() { return WithCaptions({}); }

}  // namespace pb
