// Test titles and gallery pages.
#include "patterns/Catalogue.h"

namespace pb {

namespace {

// clang-format off
const char* const kFixedTitles[23][TestId::kVariants] = {
    {"Solid color: Gray 50%", "Solid color: Magenta 100%", "Solid color: Yellow 100%", "Solid color: Cyan 100%", "Solid color: Red 100%", "Solid color: Green 100%", "Solid color: Blue 100%"},  // 2
    {"Moiré test 1px: White", "Moiré test 1px: Magenta", "Moiré test 1px: Yellow", "Moiré test 1px: Cyan", "Moiré test 1px: Red", "Moiré test 1px: Green", "Moiré test 1px: Blue"},  // 3
    {"Vertical lines 1px: White", "Vertical lines 1px: Magenta", "Vertical lines 1px: Yellow", "Vertical lines 1px: Cyan", "Vertical lines 1px: Red", "Vertical lines 1px: Green", "Vertical lines 1px: Blue"},  // 4
    {"Alternate dots 1px: White", "Alternate dots 1px: Magenta", "Alternate dots 1px: Yellow", "Alternate dots 1px: Cyan", "Alternate dots 1px: Red", "Alternate dots 1px: Green", "Alternate dots 1px: Blue"},  // 5
    {"Vertical lines 2px: White", "Vertical lines 2px: Magenta", "Vertical lines 2px: Yellow", "Vertical lines 2px: Cyan", "Vertical lines 2px: Red", "Vertical lines 2px: Green", "Vertical lines 2px: Blue"},  // 6
    {"Black to White scale", "Black to Magenta scale", "Black to Yellow scale", "Black to Cyan scale", "Black to Red scale", "Black to Green scale", "Black to Blue scale"},  // 7
    {"B/W to Gray scale", "B/W to Magenta scale", "B/W to Yellow scale", "B/W to Cyan scale", "B/W to Red scale", "B/W to Green scale", "B/W to Blue scale"},  // 8
    {"Gamma test: Gray", "Gamma test: Magenta", "Gamma test: Yellow", "Gamma test: Cyan", "Gamma test: Red", "Gamma test: Green", "Gamma test: Blue"},  // 9
    {"Font test: Gray 50%", "Font test: Magenta 50%", "Font test: Yellow 50%", "Font test: Cyan 50%", "Font test: Red 50%", "Font test: Green 50%", "Font test: Blue 50%"},  // 10
    {"B/W Font test: Gray 50%", "B/W Font test: Magenta 50%", "B/W Font test: Yellow 50%", "B/W Font test: Cyan 50%", "B/W Font test: Red 50%", "B/W Font test: Green 50%", "B/W Font test: Blue 50%"},  // 11
    {"Square pattern: White", "Square pattern: Magenta", "Square pattern: Yellow", "Square pattern: Cyan", "Square pattern: Red", "Square pattern: Green", "Square pattern: Blue"},  // 12
    {"16 levels scale: White", "16 levels scale: Magenta", "16 levels scale: Yellow", "16 levels scale: Cyan", "16 levels scale: Red", "16 levels scale: Green", "16 levels scale: Blue"},  // 13
    {"Dot grid test: White", "Dot grid test: Magenta", "Dot grid test: Yellow", "Dot grid test: Cyan", "Dot grid test: Red", "Dot grid test: Green", "Dot grid test: Blue"},  // 14
    {"Colored circle: White", "Colored circle: Magenta", "Colored circle: Yellow", "Colored circle: Cyan", "Colored circle: Red", "Colored circle: Green", "Colored circle: Blue"},  // 15
    {"16 dark levels: Black", "16 dark levels: Magenta", "16 dark levels: Yellow", "16 dark levels: Cyan", "16 dark levels: Red", "16 dark levels: Green", "16 dark levels: Blue"},  // 16
    {"16 light levels: White", "16 light levels: Magenta", "16 light levels: Yellow", "16 light levels: Cyan", "16 light levels: Red", "16 light levels: Green", "16 light levels: Blue"},  // 17
    {"16 medium levels: Gray", "16 medium levels: Magenta", "16 medium levels: Yellow", "16 medium levels: Cyan", "16 medium levels: Red", "16 medium levels: Green", "16 medium levels: Blue"},  // 18
    {"Gradient lines: White", "Gradient lines: Magenta", "Gradient lines: Yellow", "Gradient lines: Cyan", "Gradient lines: Red", "Gradient lines: Green", "Gradient lines: Blue"},  // 19
    {"256 levels grid: White", "256 levels grid: Magenta", "256 levels grid: Yellow", "256 levels grid: Cyan", "256 levels grid: Red", "256 levels grid: Green", "256 levels grid: Blue"},  // 20
    {"1px line grid: White", "1px line grid: Magenta", "1px line grid: Yellow", "1px line grid: Cyan", "1px line grid: Red", "1px line grid: Green", "1px line grid: Blue"},  // 21
    {"Solid color: White", "Solid color: Black", "2x2 Black / Gray 50% pixels", "2x1 Black / Gray 50% pixels", "1x2 Black / Gray 50% pixels", "1x2 Green 50% / Magenta 50% pixels", "2x1 Green 50% / Magenta 50% pixels"},  // 22
    {"Persistence test: Black", "Persistence test: White", "Color Test: Vertical bars", "Color Test: Horizontal bars", "16 levels test: Horizontal bars", "16 levels test: Vertical bars", "25%,50%,75%,100% intensity colors"},  // 23
    {"Test photo 1", "Test photo 2", "Test photo 3", "Test photo 4", "Test photo 5", "Test photo 6", "Test photo 7"},  // 24
};
// clang-format on

}  // namespace

// Builds the whole table once from the flags, which are not kept: a change in the touch hardware
// shows only in a newly built TestTitles. Rows are indexed by the family number itself, so row 0
// is left as empty strings.
TestTitles::TestTitles(DeviceFlags flags) {
  // Family 1 has one picture whatever the variant, so its seven entries share a title and
  // kFixedTitles has no row for it.
  for (int v = 0; v < TestId::kVariants; ++v) titles_[1][v] = "Main test picture";
  // kFixedTitles starts at family 2, hence the shift by two: family 2 reads row 0 and family 24
  // reads row 22, the last of the 23. A family added to that table needs its row at the matching
  // place, and both this bound and the array size raised.
  for (int f = 2; f <= 24; ++f)
    for (int v = 0; v < TestId::kVariants; ++v) titles_[f][v] = kFixedTitles[f - 2][v];
  // Names of family 25's variants 0 to 5, used only when the screen can run the test. The position
  // in this array is the variant number, so reordering it renames the tests.
  static const char* const kTouch[6] = {"Touch test",  "5 point multitouch test",
                                        "Pan test",    "Zoom test",
                                        "Rotate test", "Press and tap test"};
  // Runs parallel to kTouch, index for index: variants 0 and 2 (touch and pan) need one contact
  // point, while 1, 3, 4 and 5 need several. The two arrays must be changed together.
  static const bool kNeedsMulti[6] = {false, true, false, true, true, true};
  // Stops at 6, the length of both arrays, and not at kVariants, because the seventh variant does
  // not depend on the touch flags.
  for (int v = 0; v < 6; ++v) {
    // The missing touch screen is tested first and wins over the other flag: with TabletPresent
    // false all six titles say so, even if MultiTouchPresent is true. With a touch screen but no
    // multi-touch, variants 0 and 2 keep their names and 1, 3, 4 and 5 get the multi-touch
    // message. With both flags set, all six names come from kTouch.
    if (!flags.TabletPresent)
      titles_[25][v] = "No touchscreen! ";
    else if (kNeedsMulti[v] && !flags.MultiTouchPresent)
      titles_[25][v] = "No multitouch screen!";
    else
      titles_[25][v] = kTouch[v];
  }
  // Set outside the loop, so it is the same for every combination of flags.
  titles_[25][6] = "Speaker test";
}

// The lookup for plain numbers, which may be out of range; the TestId overload in the class
// indexes the table without this check. The result refers to a string inside this object, so it
// must not be used after the TestTitles is gone.
const std::string& TestTitles::operator()(int family, int variant) const {
  // Static because the function returns a reference: a local string would be destroyed on return
  // and leave the caller with a dangling one.
  static const std::string kNone;
  // Must come before the indexing below, which has no bounds check of its own: family 26 or
  // variant 7 would read outside titles_.
  if (!TestId::IsValid(family, variant)) return kNone;
  return titles_[family][variant];
}

}  // namespace pb
