// Frame-locked motion (key V in a persistence test), its settings file beside pix.dat, and the
// frame-skipping test (key R), on a recording desktop whose frames can or cannot step with the
// display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HeadlessProgram.h"
#include "app/MotionSettings.h"
#include "patterns/FrameSkipping.h"

namespace pb {
namespace {

using testing::HeadlessProgram;
using testing::StartUp;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ShowPersistence(HeadlessProgram& p, int variant) {
  p.state.CurrentTest = TestId(23, variant);
  p.form1.ShowTest();
}

std::array<int, 3> Lefts(const HeadlessProgram& p, int variant) {
  const Image* squares[2][3] = {{&p.form1.negru32, &p.form1.n2, &p.form1.n3},
                                {&p.form1.alb32, &p.form1.a2, &p.form1.a3}};
  return {squares[variant][0]->Left(), squares[variant][1]->Left(), squares[variant][2]->Left()};
}

TEST(FrameLockedMotion, OffByDefaultTheSquaresKeepTheirFortyMillisecondTick) {
  HeadlessProgram p(StartUp{1920, 1080});
  p.desktop.InStep = true;
  ASSERT_TRUE(p.Start());
  ShowPersistence(p, 0);
  EXPECT_FALSE(p.desktop.Locked);
  p.Wait(40);
  EXPECT_EQ(Lefts(p, 0), (std::array<int, 3>{16, 8, 4}));
  EXPECT_EQ(p.bar.Label1.Caption(), "Persistence test: Black");
}

// Per refresh the squares move 960, 480 and 240 pixels a second: whole pixels at 60 Hz and
// 240 Hz, alternating steps that keep the speed at 144 Hz.
TEST(FrameLockedMotion, KeyVMovesTheSquaresOncePerRefreshAtTheirSpeed) {
  struct Case {
    double hz;
    int refreshes;
    std::array<int, 3> lefts;
  } cases[] = {{60, 1, {16, 8, 4}},     {59.951, 3, {48, 24, 12}},   {240, 5, {20, 10, 5}},
               {144, 3, {20, 10, 5}},   {144, 144, {960, 480, 240}}, {60, 118, {1888, 944, 472}},
               {60, 119, {0, 952, 476}}};  // back to 0 after 1888
  for (const Case& c : cases) {
    HeadlessProgram p(StartUp{1920, 1080});
    p.desktop.InStep = true;
    p.desktop.Reading = {true, c.hz, 0};
    ASSERT_TRUE(p.Start());
    ShowPersistence(p, 1);
    p.Press(Key::V);
    ASSERT_TRUE(p.desktop.Locked);
    p.Wait(200);  // the 40 ms timer no longer moves them
    EXPECT_EQ(Lefts(p, 1), (std::array<int, 3>{0, 0, 0}));
    for (int i = 0; i < c.refreshes; ++i) p.form1.Screen().RefreshTick();
    EXPECT_EQ(Lefts(p, 1), c.lefts) << c.hz << " Hz, " << c.refreshes << " refreshes";
  }
}

TEST(FrameLockedMotion, TheBarShowsTheMeasuredRateAndDroppedFrames) {
  HeadlessProgram p;
  p.desktop.InStep = true;
  ASSERT_TRUE(p.Start());
  ShowPersistence(p, 0);
  p.Press(Key::V);
  p.form1.Screen().RefreshTick();
  EXPECT_EQ(p.bar.Label1.Caption(), "Persistence test: Black - measuring the refresh rate");
  p.desktop.Reading = {true, 143.998, 3};
  p.form1.Screen().RefreshTick();
  EXPECT_EQ(p.bar.Label1.Caption(), "Persistence test: Black - 144.00 Hz measured, 3 dropped");
  // Leaving the test unlocks the frames.
  p.Press(Key::Escape);
  EXPECT_FALSE(p.desktop.Locked);
}

TEST(FrameLockedMotion, WithoutSynchronisedFramesTheFortyMillisecondTickStaysAndTheBarSaysSo) {
  HeadlessProgram p(StartUp{1920, 1080});
  ASSERT_TRUE(p.Start());
  ShowPersistence(p, 0);
  p.Press(Key::V);
  EXPECT_FALSE(p.desktop.Locked);
  EXPECT_EQ(p.bar.Label1.Caption(), "Persistence test: Black - not synchronised, 40 ms steps");
  p.Wait(80);
  EXPECT_EQ(Lefts(p, 0), (std::array<int, 3>{32, 16, 8}));
}

// The setting lives in motion.dat; pix.dat stays the same four bytes whatever it is.
TEST(FrameLockedMotion, RememberedInItsOwnFileBesidePixDat) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  const std::string pixDat = FileText(p.SettingsFile());
  ASSERT_EQ(pixDat.size(), 4u);
  ShowPersistence(p, 0);
  p.Press(Key::V);
  EXPECT_EQ(FileText(p.state.DataFolder + kMotionFileName), "frame-locked-motion 1\n");
  EXPECT_EQ(FileText(p.SettingsFile()), pixDat);
  p.Press(Key::Escape);
  p.form1.LbSpeedButton3Click();  // exit saves pix.dat
  EXPECT_EQ(FileText(p.SettingsFile()), pixDat);

  HeadlessProgram again;  // its home is empty: what p's home holds is copied in
  for (const auto& entry : std::filesystem::directory_iterator(p.home.Path()))
    std::filesystem::copy(entry.path(), again.home / entry.path().filename().string(),
                          std::filesystem::copy_options::recursive);
  ASSERT_TRUE(again.Start());
  EXPECT_EQ(again.state.FrameLockedMotion, 1);
  EXPECT_TRUE(again.desktop.Boxes.empty());
}

// Key V anywhere but in a persistence test changes nothing.
TEST(FrameLockedMotion, KeyVOutsideAPersistenceTestIsIgnored) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  p.Press(Key::V);
  p.state.CurrentTest = TestId(23, 2);
  p.form1.ShowTest();
  p.Press(Key::V);
  EXPECT_EQ(p.state.FrameLockedMotion, 0);
  EXPECT_FALSE(std::filesystem::exists(p.state.DataFolder + kMotionFileName));
}

TEST(MotionSettings, ADamagedOrUnreadableFileGivesTheDefaultWithOneMessage) {
  struct Case {
    std::string content;
    std::uint8_t want;
    bool problem;
  } cases[] = {{"frame-locked-motion 1\n", 1, false},
               {"frame-locked-motion 0\n", 0, false},
               {"frame-locked-motion 1", 0, true},
               {"frame-locked-motion 2\n", 0, true},
               {"", 0, true},
               {std::string(1000, 'x'), 0, true},
               {std::string("frame-locked-motion 1\n\0", 23), 0, true}};
  testing::TempDir dir;
  const std::string path = dir.Path() + "/motion.dat";
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary) << c.content;
    MotionLoad load = ReadMotionSettings(path);
    EXPECT_EQ(load.FrameLocked, c.want) << c.content;
    EXPECT_EQ(load.Problem.empty(), !c.problem) << c.content;
    EXPECT_FALSE(load.Kept);
  }
  std::filesystem::remove(path);
  EXPECT_TRUE(ReadMotionSettings(path).Problem.empty());  // missing: the default, silently
  std::filesystem::create_directory(path);
  MotionLoad folder = ReadMotionSettings(path);
  EXPECT_EQ(folder.FrameLocked, 0);
  EXPECT_TRUE(folder.Kept);
  EXPECT_FALSE(folder.Problem.empty());
}

TEST(MotionSettings, TheProgramSaysOnceThatTheFileWasDamagedAndKeepsAnUnreadableOne) {
  for (bool unreadable : {false, true}) {
    HeadlessProgram p;
    const std::string folder = p.home.Path() + "/Documents/Tarnwell/Pixbrook/";
    std::filesystem::create_directories(folder);
    if (unreadable)
      std::filesystem::create_directory(folder + kMotionFileName);
    else
      std::ofstream(folder + kMotionFileName) << "garbage";
    ASSERT_TRUE(p.Start());
    ASSERT_EQ(p.desktop.Boxes.size(), 1u);
    EXPECT_NE(p.desktop.Boxes[0].find("Pixbrook starts with frame-locked motion off"),
              std::string::npos);
    ShowPersistence(p, 0);
    p.Press(Key::V);
    EXPECT_EQ(std::filesystem::is_directory(folder + kMotionFileName), unreadable);
    EXPECT_EQ(p.desktop.Boxes.size(), 1u);
  }
}

TEST(FrameSkipping, KeyRLightsOneBoxPerRefreshInOrder) {
  HeadlessProgram p(StartUp{1920, 1080});
  p.desktop.InStep = true;
  ASSERT_TRUE(p.Start());
  p.Press(Key::R);
  ASSERT_TRUE(p.desktop.Locked);
  ASSERT_TRUE(p.form1.lit.Visible());
  for (int refresh = 0; refresh < 2 * kFrameSkippingBoxes + 3; ++refresh) {
    const Rect box = FrameSkippingBox(refresh % kFrameSkippingBoxes, 1920, 1080);
    EXPECT_EQ(p.form1.lit.Left(), box.Left) << refresh;
    EXPECT_EQ(p.form1.lit.Top(), box.Top) << refresh;
    const Bitmap screen = p.ScreenWithoutBar();
    for (int k = 0; k < kFrameSkippingBoxes; ++k) {
      const Rect other = FrameSkippingBox(k, 1920, 1080);
      EXPECT_EQ(screen.GetPixel(other.Left + 1, other.Top + 1) == clWhite,
                k == refresh % kFrameSkippingBoxes)
          << refresh << " box " << k;
    }
    p.form1.Screen().RefreshTick();
  }
  p.Press(Key::Escape);
  EXPECT_FALSE(p.desktop.Locked);
  EXPECT_FALSE(p.form1.lit.Visible());
  EXPECT_TRUE(p.form1.Page(0).Visible());
}

TEST(FrameSkipping, WithoutSynchronisedFramesItSaysSoInsteadOfRunning) {
  HeadlessProgram p(StartUp{1920, 1080});
  ASSERT_TRUE(p.Start());
  ShowPersistence(p, 2);
  p.Press(Key::R);
  EXPECT_FALSE(p.desktop.Locked);
  EXPECT_FALSE(p.form1.lit.Visible());
  EXPECT_TRUE(p.form1.fond.Visible());
  p.form1.Screen().RefreshTick();
  Bitmap still(1920, 1080);
  Canvas canvas(still);
  DrawFrameSkipping(canvas, false);
  EXPECT_TRUE(p.ScreenWithoutBar() == still);
  Bitmap running(1920, 1080);
  Canvas runningCanvas(running);
  DrawFrameSkipping(runningCanvas, true);
  EXPECT_FALSE(still == running);
}

}  // namespace
}  // namespace pb
