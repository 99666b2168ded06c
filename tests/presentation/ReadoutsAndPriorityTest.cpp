// Readout texts of the information bar and the priority codes.
#include <gtest/gtest.h>

#include "presentation/Form2.h"
#include "presentation/ProcessPriority.h"
#include "presentation/ProgramState.h"
#include "toolkit/base/TimerQueue.h"
#include "toolkit/raster/Canvas.h"

namespace pb {
namespace {

TEST(Readouts, PositionAndColourTexts) {
  EXPECT_EQ(PositionText(0, 0), "X Y = 0,0");
  EXPECT_EQ(PositionText(1919, 1079), "X Y = 1919,1079");
  EXPECT_EQ(ColourText(0x00000000), "R G B = 0,0,0");
  EXPECT_EQ(ColourText(0x000000FF), "R G B = 255,0,0") << "red is the low byte";
  EXPECT_EQ(ColourText(0x00123456), "R G B = 86,52,18");
}

// Measured in the faces this machine resolves for the bar's font, whatever they are.
TEST(Readouts, TheWidestValuesFitTheirLabelsWithoutCuttingADigit) {
  TimerQueue timers;
  ProgramState state;
  TForm2 bar(timers, state);
  bar.FormCreate(900);  // the narrowest screen the program runs on
  struct Case {
    const Label& Readout;
    std::string Widest;
  } cases[] = {{bar.Label3, "R G B = 255,255,255"}, {bar.Label2, "X Y = 16383,16383"}};
  for (const Case& c : cases) {
    Bitmap scratch(1, 1);
    Canvas canvas(scratch);
    canvas.Font = c.Readout.Font();
    EXPECT_LE(canvas.TextWidth(c.Widest), c.Readout.Width()) << c.Widest;
    EXPECT_LE(canvas.TextHeight(c.Widest), c.Readout.Height()) << c.Widest;
    EXPECT_GE(c.Readout.Left(), 0);
    EXPECT_LE(c.Readout.Left() + c.Readout.Width(), 900);
  }
  EXPECT_LE(bar.Label3.Left() + bar.Label3.Width(), bar.Label2.Left()) << "the readouts overlap";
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
