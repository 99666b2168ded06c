// The test screen: what ShowTest puts on the screen, the information bar over it, its
// countdown and readouts, the persistence animation, and edge navigation through the router.
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessProgram.h"
#include "patterns/Patterns.h"
#include "touchsound/TouchSoundRender.h"

namespace pb {
namespace {

using testing::HeadlessProgram;
using testing::StartUp;

void Show(HeadlessProgram& p, int family, int variant) { p.Show(family, variant); }

TEST(TestScreen, ScreenBeneathTheBarIsTheHeadlessRenderPixelForPixel) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  const std::pair<int, int> tests[] = {{1, 0},  {2, 0},  {3, 3},  {5, 4},  {9, 2},  {13, 5},
                                       {16, 1}, {22, 4}, {23, 0}, {23, 1}, {23, 6}, {24, 2}};
  for (auto [family, variant] : tests) {
    Show(p, family, variant);
    EXPECT_TRUE(p.ScreenWithoutBar() == RenderTest({family, variant}, 1366, 768))
        << family << "," << variant;
  }
}

// On a scaled monitor (192 DPI, the user answered Yes) the test text is twice as tall; the
// patterns themselves keep their pixel sizes.
TEST(TestScreen, TestTextFollowsTheMonitorsLogicalDpi) {
  HeadlessProgram p(StartUp{1366, 768, 32, 192});
  ASSERT_TRUE(p.Start());
  for (auto [family, variant] : {std::pair{10, 0}, {11, 2}, {3, 3}}) {
    Show(p, family, variant);
    EXPECT_TRUE(p.ScreenWithoutBar() == RenderTest({family, variant}, 1366, 768, 192)) << family;
  }
  Show(p, 10, 0);
  EXPECT_FALSE(p.ScreenWithoutBar() == RenderTest({10, 0}, 1366, 768, 96));
}

// Every test is drawn now; the five-point touch test stands for family 25's screens.
TEST(TestScreen, TouchTestsShowTheirSurfaceWithTheirTitle) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  Show(p, 25, 1);
  EXPECT_TRUE(p.ScreenWithoutBar() == RenderTouchSoundTest(1, 1366, 768));
  EXPECT_EQ(p.bar.Label1.Caption(), p.state.Titles(TestId(25, 1)));
  EXPECT_TRUE(p.bar.Visible());
}

// Family 25 is set up by the touch and sound screen on fond's full-screen canvas, all of
// which it paints; fond then shows.
TEST(TestScreen, FamilyTwentyFiveGoesToTheTouchSoundScreenWithItsVariant) {
  struct Recording : TouchSoundScreen {
    std::vector<int> Variants;
    void SetUp(Canvas& fond, int variant) override {
      Variants.push_back(variant);
      fond.Brush.Color = clWhite;
      fond.FillRect({0, 0, 1366, 768});
      fond.Brush.Color = TColor(0x0000FF);
      fond.FillRect({0, 0, 10, 10});
    }
  } recording;
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  p.form1.Screen().SetTouchSoundScreen(&recording);
  Show(p, 25, 3);
  Show(p, 24, 3);
  Show(p, 25, 6);
  EXPECT_EQ(recording.Variants, (std::vector<int>{3, 6}));
  EXPECT_TRUE(p.form1.fond.Visible());
  EXPECT_EQ(p.ScreenWithoutBar().GetPixel(9, 9), TColor(0x0000FF));
  EXPECT_EQ(p.ScreenWithoutBar().GetPixel(10, 10), clWhite);
}

TEST(TestScreen, BarBlendsOverTheTopRowsWithAlpha192) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  Show(p, 2, 4);  // red everywhere
  Bitmap screen = p.Screen();
  TColor blended = Rgb((255 * 63 + 127) / 255, 0, 0);
  EXPECT_EQ(screen.GetPixel(600, 3), blended);
  EXPECT_EQ(screen.GetPixel(5, 59), blended);
  EXPECT_EQ(screen.GetPixel(5, 60), 0x0000FFu) << "below the bar";
  EXPECT_EQ(p.bar.BoundsRect(), (Rect{0, 0, 1366, 60}));
}

TEST(TestScreen, ShowTestHidesTheGalleryAndStopsWhatTheLastTestStarted) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  Show(p, 23, 0);
  EXPECT_EQ(p.desktop.Priorities.back(), 4);
  EXPECT_TRUE(p.form1.Timer1.Enabled());
  EXPECT_EQ(p.form1.negru32.BoundsRect(), (Rect{0, 630, 32, 662}));
  EXPECT_EQ(p.form1.n2.BoundsRect(), (Rect{0, 524, 32, 556}));
  EXPECT_EQ(p.form1.n3.BoundsRect(), (Rect{0, 418, 32, 450}));
  EXPECT_FALSE(p.form1.alb32.Visible());
  p.Wait(40);
  EXPECT_EQ(p.form1.negru32.Left(), 16);
  EXPECT_EQ(p.form1.n2.Left(), 8);
  EXPECT_EQ(p.form1.n3.Left(), 4);
  p.Press(Key::Right);  // to the white squares, which start at the left edge again
  EXPECT_FALSE(p.form1.negru32.Visible());
  EXPECT_TRUE(p.form1.alb32.Visible());
  EXPECT_EQ(p.form1.alb32.Left(), 0);
  p.Press(Key::Right);
  EXPECT_FALSE(p.form1.Timer1.Enabled());
  EXPECT_FALSE(p.form1.a3.Visible());
  EXPECT_EQ(p.desktop.Priorities.back(), 2);
  p.Press(Key::Escape);
  EXPECT_TRUE(p.form1.fond.Picture().Empty()) << "the gallery releases the test's picture";
}

TEST(TestScreen, SquaresWrapAtTheRightEdge) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  Show(p, 23, 0);
  p.Wait(40 * 84);  // 84 ticks: 1344, the last position, overhanging the edge by 10
  EXPECT_EQ(p.form1.negru32.Left(), 1344);
  p.Wait(40);
  EXPECT_EQ(p.form1.negru32.Left(), 0);
}

TEST(InfoBar, HidesThreeSecondsAfterTheLastMoveAndComesBackAtTheTopEdge) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  Show(p, 7, 0);
  EXPECT_TRUE(p.bar.Visible());
  p.Wait(2000);
  p.Move(900, 500);  // starts the 30 ticks again
  p.Wait(2990);
  EXPECT_TRUE(p.bar.Visible());
  p.Wait(10);
  EXPECT_FALSE(p.bar.Visible());
  EXPECT_FALSE(p.bar.Timer1.Enabled());
  p.Move(900, 5);
  EXPECT_FALSE(p.bar.Visible()) << "row 5 is not the edge";
  p.Move(900, 4);
  EXPECT_TRUE(p.bar.Visible());
  p.Wait(1500);
  p.Press(Key::Q);  // any key keeps the bar up
  p.Wait(2990);
  EXPECT_TRUE(p.bar.Visible());
  p.Wait(10);
  EXPECT_FALSE(p.bar.Visible());
}

TEST(InfoBar, SettingsDecideWhetherItShowsAndHides) {
  struct Case {
    std::uint8_t enabled, autoHide;
    bool shownAtFirst, shownAfterTenSeconds, revealed;
  } cases[] = {
      {1, 1, true, false, true},
      {1, 0, true, true, true},
      {0, 1, false, false, false},
      {0, 0, false, false, false},
  };
  for (const Case& c : cases) {
    HeadlessProgram p;
    ASSERT_TRUE(p.Start());
    p.state.InfoBarEnabled = c.enabled;
    p.state.AutoHideBar = c.autoHide;
    Show(p, 10, 2);
    EXPECT_EQ(p.bar.Visible(), c.shownAtFirst);
    p.Wait(10000);
    EXPECT_EQ(p.bar.Visible(), c.shownAfterTenSeconds);
    p.Move(700, 2);
    EXPECT_EQ(p.bar.Visible(), c.revealed);
    EXPECT_EQ(p.bar.Label1.Caption(), "Font test: Yellow 50%") << "titled even while hidden";
    p.Press(Key::Escape);
    EXPECT_FALSE(p.bar.Visible()) << "the gallery hides the bar";
  }
}

TEST(InfoBar, ReadoutsGiveThePositionAndTheColourBeneathThePointer) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  Show(p, 23, 2);  // vertical colour bars: white, yellow, cyan, green, magenta, red, blue, black
  p.Move(250, 500);
  EXPECT_EQ(p.bar.Label2.Caption(), "X Y = 250,500");
  EXPECT_EQ(p.bar.Label3.Caption(), "R G B = 255,255,0");
  p.Move(1300, 700);
  EXPECT_EQ(p.bar.Label3.Caption(), "R G B = 255,0,0");
  p.Move(700, 3);  // over the bar: its own black background, not the test
  EXPECT_EQ(p.bar.Label2.Caption(), "X Y = 700,3");
  EXPECT_EQ(p.bar.Label3.Caption(), "R G B = 0,0,0");
  // Over the title the bar still takes the move; somewhere in the text is the white of its ink.
  bool sawInk = false;
  for (int x = 17; x < 60 && !sawInk; ++x) {
    p.Move(x, 27);
    EXPECT_EQ(p.bar.Label2.Caption(), "X Y = " + std::to_string(x) + ",27");
    sawInk = p.bar.Label3.Caption() == "R G B = 255,255,255";
  }
  EXPECT_TRUE(sawInk);
}

TEST(Navigation, KeysReachTheMainWindowThroughTheBar) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  Show(p, 3, 4);
  ASSERT_TRUE(p.bar.Visible());
  p.Press(Key::Down);
  EXPECT_EQ(p.state.CurrentTest.Family(), 4);
  EXPECT_EQ(p.state.CurrentTest.Variant(), 4);
  EXPECT_EQ(p.bar.Label1.Caption(), "Vertical lines 1px: Red");
  p.Press(Key::D0);
  EXPECT_FALSE(p.form1.fond.Visible());
  EXPECT_TRUE(p.form1.Panel2.Visible());
}

TEST(Navigation, EdgeArrowsAppearAndStepWhenClicked) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  Show(p, 7, 3);
  p.Move(100, 600);
  EXPECT_TRUE(p.form1.aleft.Visible());
  EXPECT_EQ(p.form1.aleft.BoundsRect(), (Rect{208, 490, 272, 590}));
  p.Move(960, 1000);
  EXPECT_FALSE(p.form1.aleft.Visible());
  EXPECT_TRUE(p.form1.adown.Visible());
  EXPECT_EQ(p.form1.adown.BoundsRect(), (Rect{910, 913, 1010, 977}));
  p.form1.bucla.SetEnabled(true);
  p.Click(960, 940);  // on the down arrow: steps without stopping the slide show
  EXPECT_EQ(p.state.CurrentTest.Family(), 8);
  EXPECT_TRUE(p.form1.bucla.Enabled());
  EXPECT_FALSE(p.form1.adown.Visible()) << "ShowTest hides the arrows";
  p.Click(1800, 300);  // right band, no arrow under the pointer
  EXPECT_EQ(p.state.CurrentTest.Variant(), 4);
  EXPECT_FALSE(p.form1.bucla.Enabled());
  p.Click(960, 540, MouseButton::Right);
  EXPECT_TRUE(p.form1.fond.Visible());
  p.Click(960, 540);
  EXPECT_FALSE(p.form1.fond.Visible());
}

TEST(Navigation, MainTestPictureShowsNoArrowsAndAnyClickReturns) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.Press(Key::Numpad1);
  EXPECT_EQ(p.state.CurrentTest.Family(), 1);
  p.Move(100, 600);
  EXPECT_FALSE(p.form1.aleft.Visible());
  EXPECT_EQ(p.bar.Label2.Caption(), "X Y = 100,600");
  p.Click(100, 600);
  EXPECT_FALSE(p.form1.fond.Visible());
  EXPECT_EQ(p.state.CurrentTest.Variant(), 0);
}

}  // namespace
}  // namespace pb
