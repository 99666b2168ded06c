// Titles and gallery pages of the catalogue.
#include <gtest/gtest.h>

#include "patterns/Catalogue.h"

namespace pb {
namespace {

// Variants count from 0, so (24, 6) is "Test photo 7". Family 0 and variant 7 lie just outside the
// ranges and give an empty title, not an error.
TEST(TestTitles, FixedTitles) {
  TestTitles t;
  EXPECT_EQ(t(1, 4), "Main test picture");
  EXPECT_EQ(t(3, 3), "Moiré test 1px: Cyan");
  EXPECT_EQ(t(16, 4), "16 dark levels: Red");
  EXPECT_EQ(t(22, 2), "2x2 Black / Gray 50% pixels");
  EXPECT_EQ(t(24, 6), "Test photo 7");
  EXPECT_EQ(t(0, 0), "");
  EXPECT_EQ(t(25, 7), "");
}

// The first flag alone enables variants 0 and 2; variants 1, 3, 4 and 5 need both. Variant 6, the
// speaker test, ignores the flags. The trailing space in "No touchscreen! " is part of the
// expected text.
TEST(TestTitles, TouchTitlesFollowDeviceFlags) {
  struct Case {
    DeviceFlags flags;
    const char* titles[7];
  };
  // clang-format off
  const Case cases[] = {
      {{false, false}, {"No touchscreen! ", "No touchscreen! ", "No touchscreen! ",
                        "No touchscreen! ", "No touchscreen! ", "No touchscreen! ", "Speaker test"}},
      {{true, false}, {"Touch test", "No multitouch screen!", "Pan test", "No multitouch screen!",
                       "No multitouch screen!", "No multitouch screen!", "Speaker test"}},
      {{true, true}, {"Touch test", "5 point multitouch test", "Pan test", "Zoom test",
                      "Rotate test", "Press and tap test", "Speaker test"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    TestTitles t(c.flags);
    for (int v = 0; v < 7; ++v) EXPECT_EQ(t(25, v), c.titles[v]) << "variant " << v;
  }
}

// Page 0 holds families 1 to 5 and each later page holds four, so family 6 opens page 1 and family
// 25 is the last on page 5. Entry 0 is no real family and maps to page 0.
TEST(PageOfFamily, MapsFamiliesToPages) {
  const int expected[26] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                            2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
  for (int f = 0; f <= 25; ++f) EXPECT_EQ(TestId::PageOfFamily(f), expected[f]) << "family " << f;
  // One past the last family falls back to page 0 and does not run on to a sixth page index.
  EXPECT_EQ(TestId::PageOfFamily(26), 0);
}

}  // namespace
}  // namespace pb
