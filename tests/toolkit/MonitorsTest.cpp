// Monitors are numbered from 1 for people and held by index (0 upward) by the program.
#include "toolkit/display/Monitors.h"

#include <gtest/gtest.h>

namespace pb {
namespace {

// Checks that monitor lines show index plus one, with "unknown" for an empty name and no rate for
// 0 Hz, and that typed numbers convert back to indexes.
TEST(Monitors, ListLinesNumberFromOne) {
  MonitorFacts first{0, "DP-1", true, 0, 0, 1920, 1080, 60, true, {}};
  MonitorFacts second{1, "", false, 1920, 0, 1024, 768, 0, false, {}};
  EXPECT_EQ(MonitorLine(first), "1\tDP-1\t1920x1080\t60 Hz\tprimary");
  EXPECT_EQ(MonitorLine(second), "2\tunknown\t1024x768\tdefault");
}

TEST(Monitors, NumbersParseToIndexes) {
  const std::pair<const char*, int> good[] = {{"1", 0}, {"2", 1}, {"0010", 9}, {"9999", 9998}};
  for (auto [text, index] : good) {
    int got = -5;
    EXPECT_TRUE(ParseMonitorNumber(text, got)) << text;
    EXPECT_EQ(got, index) << text;
  }
  // Leading zeros pass and 9999 is accepted, but signs, spaces and 10000 are refused. A refusal
  // must leave the output at its earlier value, here -5.
  for (const char* text : {"0", "0000", "", "-1", "+1", "1.0", " 1", "10000", "x"}) {
    int got = -5;
    EXPECT_FALSE(ParseMonitorNumber(text, got)) << text;
    EXPECT_EQ(got, -5) << text;
  }
}

}  // namespace
}  // namespace pb
