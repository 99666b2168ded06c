// The six video-mode rows and the reduced screen format.
#include <gtest/gtest.h>

#include "monitorinfo/NumberText.h"
#include "monitorinfo/VideoModeRows.h"

namespace pb {
namespace {

// Builds the facts of a present display. Available has to be set, because default-constructed
// facts stand for no display and turn every row into N/A. The pixel aspect defaults to 1:1, square
// pixels.
DisplayFacts Facts(int bits, int refresh, int dpi, int aspectX = 1, int aspectY = 1) {
  DisplayFacts facts;
  facts.Available = true;
  facts.BitsPerPixel = bits;
  facts.RefreshHz = refresh;
  facts.LogicalDpi = dpi;
  facts.PixelAspectX = aspectX;
  facts.PixelAspectY = aspectY;
  return facts;
}

// 1366 x 768 has the divisor 2 and gives 683 : 384, so results need not be familiar ratios. With a
// zero height the divisor is the width itself, so 1920 x 0 gives 1 : 0. For 0 x 0 the divisor is 0
// as well, and the pair must come back unchanged without a division by it.
TEST(ReduceAspectRatio, DividesByTheGreatestCommonDivisor) {
  struct Case {
    int w, h, rw, rh;
  };
  // clang-format off
  const Case cases[] = {
      {1920, 1080, 16, 9}, {1366, 768, 683, 384}, {1280, 1024, 5, 4}, {1680, 1050, 8, 5},
      {1024, 768, 4, 3},   {3840, 2160, 16, 9},   {2560, 1080, 64, 27}, {900, 600, 3, 2},
      {1, 1, 1, 1},        {7, 13, 7, 13},        {1920, 0, 1, 0},      {0, 0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(ReduceAspectRatio(c.w, c.h), std::make_pair(c.rw, c.rh)) << c.w << "x" << c.h;
}

// The order is part of the contract: ValueRules below picks its rows by these positions, counted
// from 0.
TEST(VideoModeRows, AllSixInPanelOrder) {
  InfoRows expected = {{"Current video mode", "1920 x 1080 pixels"},
                       {"Color bits per pixel", "32"},
                       {"Refresh rate", "60 Hertz"},
                       {"Resolution", "96 x 96 DPI"},
                       {"Pixel aspect ratio", "1.00"},
                       {"Screen format", "16 : 9"}};
  EXPECT_EQ(VideoModeRows(Facts(32, 60, 96), 1920, 1080, "."), expected);
}

// Each case checks one row and keeps the other facts ordinary. Refresh rates 0 and 1 both mean the
// hardware default and show no number; 2 is the first shown in Hertz. The pixel aspect is X over Y
// to two decimals: 2/3 gives 0.67, and 1/8 = 0.125 rounds up to 0.13. The separator applies to
// that row, as 36/36 with a comma gives "1,00".
TEST(VideoModeRows, ValueRules) {
  struct Case {
    DisplayFacts facts;
    int w, h;
    const char* separator;
    int row;
    const char* value;
  };
  // clang-format off
  const Case cases[] = {
      {Facts(32, 1, 96), 1366, 768, ".", 2, "Default"},
      {Facts(32, 0, 96), 1366, 768, ".", 2, "Default"},
      {Facts(32, 2, 96), 1366, 768, ".", 2, "2 Hertz"},
      {Facts(32, 59, 96), 1366, 768, ".", 2, "59 Hertz"},
      {Facts(24, 60, 96), 1366, 768, ".", 1, "24"},
      {Facts(32, 60, 144), 1366, 768, ".", 3, "144 x 144 DPI"},
      {Facts(32, 60, 96), 1366, 768, ".", 5, "683 : 384"},
      {Facts(32, 60, 96), 1366, 768, ".", 0, "1366 x 768 pixels"},
      {Facts(32, 60, 96, 36, 36), 1366, 768, ",", 4, "1,00"},
      {Facts(32, 60, 96, 2, 3), 1366, 768, ".", 4, "0.67"},
      {Facts(32, 60, 96, 1, 8), 1366, 768, ".", 4, "0.13"},
      {Facts(32, 60, 96, 3, 2), 1366, 768, ".", 4, "1.50"},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(VideoModeRows(c.facts, c.w, c.h, c.separator)[c.row].Value, c.value)
        << "row " << c.row;
}

TEST(VideoModeRows, NoDisplayGivesNotAvailable) {
  DisplayFacts none;
  InfoRows rows = VideoModeRows(none, 0, 0, ".");
  // Fatal on purpose, since rows[5] below would read past the end of a shorter list.
  ASSERT_EQ(rows.size(), 6u);
  for (const InfoRow& row : rows) EXPECT_EQ(row.Value, "N/A") << row.Caption;
  EXPECT_EQ(rows[5].Caption, "Screen format");
}

// Halves move away from zero on both sides: 1/8 = 0.125 gives 0.13 and -1/8 gives -0.13. A
// negative value that rounds to zero loses its sign, so -1/1000 is "0.00" and not "-0.00". A zero
// denominator gives N/A.
TEST(FixedTwoDecimals, RoundsHalvesAwayFromZero) {
  struct Case {
    long long n, d;
    const char* text;
  };
  const Case cases[] = {{1, 1, "1.00"},     {1, 8, "0.13"},     {3, 8, "0.38"},
                        {1, 3, "0.33"},     {355, 100, "3.55"}, {-1, 8, "-0.13"},
                        {-1, 1000, "0.00"}, {1, 0, "N/A"},      {123456, 1, "123456.00"}};
  for (const Case& c : cases)
    EXPECT_EQ(FixedTwoDecimals(c.n, c.d, "."), c.text) << c.n << "/" << c.d;
}

}  // namespace
}  // namespace pb
