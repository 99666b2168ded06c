// Start-up: the environment checks in their order with their messages, the gallery that
// follows, the slide show started by the setting, and closing by the window manager.
#include <gtest/gtest.h>

#include <memory>

#include "HeadlessProgram.h"

namespace pb {
namespace {

using testing::HeadlessProgram;
using testing::ReadBytes;
using testing::StartUp;
using testing::WriteBytes;

const char kDepth[] = "error: Minimum color quality is 24 bits per pixel!";
const char kSize[] = "error: Minimum video mode required is 1024 x 768!";
const char kDpi[] = "question: Your screen resolution is not 96 DPI! Continue?";

TEST(StartUp, ChecksComeInOrderAndTheFirstFailureEndsTheProgram) {
  struct Case {
    // Width, height, bits per pixel and DPI, then the answer given if the DPI question is asked.
    // The smallest accepted screen is 900 by 600: one pixel less either way ends the start. Twice
    // or three times 96 DPI asks nothing, so those cases start even with the answer no, while 144
    // is one and a half times and asks.
    StartUp start;
    bool starts;
    std::vector<std::string> boxes;
  } cases[] = {
      {{1920, 1080, 32, 96, true}, true, {}},
      {{900, 600, 24, 96, true}, true, {}},
      {{899, 600, 32, 96, true}, false, {kSize}},
      {{1024, 599, 32, 96, true}, false, {kSize}},
      {{1920, 1080, 16, 96, true}, false, {kDepth}},
      {{800, 500, 16, 96, true}, false, {kDepth}},  // depth first; the size is not checked
      {{1920, 1080, 32, 120, true}, true, {kDpi}},
      {{1920, 1080, 32, 120, false}, false, {kDpi}},
      {{899, 600, 32, 120, true}, false, {kSize}},
      // A whole desktop scale is laid out at, without a question.
      {{3840, 2160, 32, 192, false}, true, {}},
      {{2880, 1620, 32, 288, false}, true, {}},
      {{1920, 1080, 32, 144, false}, false, {kDpi}},
  };
  for (const Case& c : cases) {
    HeadlessProgram p(c.start);
    SCOPED_TRACE(::testing::Message() << c.start.Width << "x" << c.start.Height << " "
                                      << c.start.Bits << " bits " << c.start.Dpi << " dpi");
    EXPECT_EQ(p.Start(), c.starts);
    EXPECT_EQ(p.desktop.Terminated, !c.starts);
    EXPECT_EQ(p.desktop.Boxes, c.boxes);
    // The settings file is first written during a successful start, so its presence must match the
    // outcome.
    EXPECT_EQ(std::filesystem::exists(p.SettingsFile()), c.starts)
        << "nothing written before the checks pass";
  }
}

TEST(StartUp, OpensTheGalleryCentredWithFirstRunSettings) {
  HeadlessProgram p;
  ASSERT_TRUE(p.Start());
  EXPECT_TRUE(p.form1.Panel6.Visible());
  EXPECT_TRUE(p.form1.Panel2.Visible());
  for (const Control* hidden : std::initializer_list<const Control*>{
           &p.form1.fond, &p.form1.Panel1, &p.form1.Panel3, &p.form1.Panel4, &p.form1.Panel5,
           &p.form1.Panel7, &p.form1.Panel8, &p.form1.Panel9, &p.bar})
    EXPECT_FALSE(hidden->Visible());
  // The gallery is 930 by 600, centred on 1920 by 1080: left (1920 - 930) / 2 = 495, top (1080 -
  // 600) / 2 = 240. Panel6 takes the upper 60 rows and Panel2 the other 540, from 300 to 840.
  EXPECT_EQ(p.form1.Panel2.BoundsRect(), (Rect{495, 300, 1425, 840}));
  EXPECT_EQ(p.form1.Panel6.BoundsRect(), (Rect{495, 240, 1425, 300}));
  // 540 by 325, centred by itself: left 690, top (1080 - 325) / 2 = 377 in whole numbers.
  EXPECT_EQ(p.form1.Panel1.BoundsRect(), (Rect{690, 377, 1230, 702}));
  EXPECT_EQ(p.state.CurrentTest.Family(), 2);
  EXPECT_EQ(p.state.CurrentTest.Variant(), 0);
  EXPECT_EQ(p.state.CurrentPage, 0);
  EXPECT_EQ(std::filesystem::path(p.SettingsFile()),
            std::filesystem::path(p.home.Path() + "/Documents/Tarnwell/Pixbrook/pix.dat"));
  EXPECT_EQ(ReadBytes(p.SettingsFile()), (std::vector<unsigned char>{1, 0, 1, 1}));
  EXPECT_FALSE(p.form1.bucla.Enabled());
  EXPECT_EQ(p.bar.Width(), 1920);
  // The readouts are 176 wide or wider where the face needs it: the position readout still
  // ends 12 pixels from the right edge, the colour readout stays centred.
  EXPECT_EQ(p.bar.Label2.Left() + p.bar.Label2.Width(), 1920 - 12);
  EXPECT_EQ(p.bar.Label3.Left(), (1920 - p.bar.Label3.Width()) / 2);
  EXPECT_GE(p.bar.Label3.Width(), 176);
  EXPECT_EQ(p.form1.Panel3.Value(0).Caption(), "1920 x 1080 pixels");
}

TEST(StartUp, SavedLoopAllPagesStartsTheSlideShowAfterThreeSeconds) {
  HeadlessProgram p;
  std::filesystem::create_directories(p.home / "Documents/Tarnwell/Pixbrook");
  // Has to be in place before Start, which reads it. The second byte is the one that turns the
  // slide show on.
  WriteBytes(p.home / "Documents/Tarnwell/Pixbrook/pix.dat", {0, 1, 0, 0});
  ASSERT_TRUE(p.Start());
  EXPECT_EQ(ReadBytes(p.SettingsFile()), (std::vector<unsigned char>{0, 1, 0, 0}));
  // The show begins one step before its first page, so that the first tick moves on to family 2,
  // variant 0 instead of skipping it.
  EXPECT_EQ(p.state.CurrentTest.Family(), 1);
  EXPECT_EQ(p.state.CurrentTest.Variant(), 6);
  // Stops 10 milliseconds short of the three-second tick, and the next wait completes it, which
  // pins the moment exactly.
  p.Wait(2990);
  EXPECT_FALSE(p.form1.fond.Visible()) << "the gallery shows until the first tick";
  p.Wait(10);
  EXPECT_TRUE(p.form1.fond.Visible());
  EXPECT_EQ(p.state.CurrentTest.Family(), 2);
  EXPECT_EQ(p.state.CurrentTest.Variant(), 0);
  EXPECT_FALSE(p.bar.Visible()) << "information bar off in that file";
  p.Wait(3000);
  EXPECT_EQ(p.state.CurrentTest.Variant(), 1);
}

TEST(StartUp, InterfaceScaleIsTheNearestWholeScale) {
  struct Case {
    int dpi, scale;
  };
  // The scale is DPI / 96 rounded, with halves going up: 120 gives 1.25 and so 1, 144 gives 1.5
  // and so 2, 240 gives 2.5 and so 3. At 72 DPI, 0.75 becomes 1.
  for (Case c : {Case{96, 1}, Case{120, 1}, Case{144, 2}, Case{192, 2}, Case{240, 3}, Case{288, 3},
                 Case{72, 1}}) {
    HeadlessProgram p({3840, 2160, 32, c.dpi, true});
    ASSERT_TRUE(p.Start());
    EXPECT_EQ(p.state.InterfaceScale, c.scale) << c.dpi << " DPI";
  }
}

// At a fractional scale the desktop resamples: the note comes after the DPI question until the
// user asks not to see it again, which a small file beside pix.dat remembers; pix.dat keeps its
// four bytes.
TEST(StartUp, ResamplingIsToldUntilTheUserSaysNoMore) {
  const std::string note =
      "note: This monitor is scaled by 150%, so the desktop resamples Pixbrook's pictures: test "
      "patterns are not shown pixel for pixel. For exact pixels, set the monitor's scale to 100% "
      "or 200%.";
  // Shared by the three runs below, because the remembered choice has to outlast a single program.
  testing::TempDir home;
  auto start = [&](bool neverAgain) {
    auto p = std::make_unique<HeadlessProgram>(StartUp{2880, 1620, 32, 144, true, true});
    // Set after construction and before Start, so that each run looks for its data in the shared
    // home.
    testing::SetEnvironment("HOME", home.Path());
    testing::SetEnvironment("XDG_CONFIG_HOME", home / ".config");
    p->desktop.NeverAgain = neverAgain;
    EXPECT_TRUE(p->Start());
    return p;
  };
  EXPECT_EQ(start(false)->desktop.Boxes, (std::vector<std::string>{kDpi, note}));
  // The choice is made in the note itself, so this run still shows it. Only the run after it stays
  // silent, even though that one does not ask for silence again.
  EXPECT_EQ(start(true)->desktop.Boxes, (std::vector<std::string>{kDpi, note}));
  auto p = start(false);
  EXPECT_EQ(p->desktop.Boxes, (std::vector<std::string>{kDpi}));
  EXPECT_EQ(ReadBytes(p->SettingsFile()).size(), 4u);
  // The choice has its own file, which leaves the four-byte layout of pix.dat untouched.
  EXPECT_EQ(ReadBytes(p->state.DataFolder + "scale-note.dat"), (std::vector<unsigned char>{1}));
  // Not resampled (X11 at 144 DPI): the question only.
  HeadlessProgram x11({2880, 1620, 32, 144, true, false});
  ASSERT_TRUE(x11.Start());
  EXPECT_EQ(x11.desktop.Boxes, (std::vector<std::string>{kDpi}));
}

TEST(StartUp, UnwritableSettingsAreToldOnceAndTheProgramRuns) {
  HeadlessProgram p;
  // A folder named pix.dat can be neither read nor replaced as a file, yet the start must still
  // succeed with a single box.
  std::filesystem::create_directories(p.home / "Documents/Tarnwell/Pixbrook/pix.dat");
  ASSERT_TRUE(p.Start());
  ASSERT_EQ(p.desktop.Boxes.size(), 1u);
  EXPECT_NE(p.desktop.Boxes[0].find("pix.dat"), std::string::npos);
  // Closing the program must not bring up a second box about the same file.
  p.Press(Key::X);
  EXPECT_TRUE(p.desktop.Terminated);
  EXPECT_EQ(p.desktop.Boxes.size(), 1u) << "told once per run";
}

}  // namespace
}  // namespace pb
