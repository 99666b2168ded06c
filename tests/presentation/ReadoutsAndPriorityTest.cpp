// Readout texts of the information bar and the priority codes.
#include <gtest/gtest.h>

#include "presentation/Form2.h"
#include "presentation/ProcessPriority.h"

namespace pb {
namespace {

TEST(Readouts, PositionAndColourTexts) {
  EXPECT_EQ(PositionText(0, 0), "X Y = 0,0");
  EXPECT_EQ(PositionText(1919, 1079), "X Y = 1919,1079");
  EXPECT_EQ(ColourText(0x00000000), "R G B = 0,0,0");
  EXPECT_EQ(ColourText(0x000000FF), "R G B = 255,0,0") << "red is the low byte";
  EXPECT_EQ(ColourText(0x00123456), "R G B = 86,52,18");
}

TEST(ProcessPriority, CodesMapToNiceValues) {
  EXPECT_EQ(NiceValueOf(1), 19);
  EXPECT_EQ(NiceValueOf(2), 0);
  EXPECT_EQ(NiceValueOf(3), -10);
  EXPECT_EQ(NiceValueOf(4), -20);
  for (int other : {0, 5, 255}) EXPECT_FALSE(NiceValueOf(std::uint8_t(other)).has_value());
}

}  // namespace
}  // namespace pb
