// The M key in the gallery: the program moves to the next monitor and lays out again for it,
// or, on a monitor that fails the depth and size checks, says why and stays where it was.
#include <gtest/gtest.h>

#include "HeadlessProgram.h"

namespace pb {
namespace {

using testing::HeadlessProgram;
using testing::StartUp;

DisplayFacts Monitor(int width, int height, int bits = 32, int dpi = 96) {
  DisplayFacts f;
  f.Available = true;
  f.Width = width, f.Height = height, f.BitsPerPixel = bits, f.LogicalDpi = dpi, f.RefreshHz = 60;
  return f;
}

TEST(MonitorMove, TheGalleryMovesAndLaysOutForTheNextMonitor) {
  HeadlessProgram p(StartUp{1366, 768});
  p.desktop.Monitors = {Monitor(1920, 1080, 32, 192)};
  ASSERT_TRUE(p.Start());
  p.Press(Key::M);
  EXPECT_EQ(p.desktop.Current, 1);
  EXPECT_EQ(p.state.ScreenWidth, 1920);
  EXPECT_EQ(p.state.ScreenHeight, 1080);
  EXPECT_EQ(p.state.ScreenDpi, 192);
  EXPECT_EQ(p.state.InterfaceScale, 2);
  // The gallery laid out at scale 2: 1860 x 1200 centred.
  EXPECT_EQ(p.form1.Panel6.Left(), (1920 - 2 * 930) / 2);
  EXPECT_EQ(p.form1.Panel2.Top(), (1080 - 2 * 600) / 2 + 2 * 60);
  EXPECT_TRUE(p.form1.Panel2.Visible());
  EXPECT_EQ(p.form1.Panel3.Value(0).Caption(), "1920 x 1080 pixels");
  EXPECT_EQ(p.form1.Panel3.Value(3).Caption(), "192 x 192 DPI");
  EXPECT_EQ(p.Screen().Width(), 1920);
  // At scale 2 the bar and the edge arrows are twice their size, their pictures and text too.
  const int labelHeight = p.bar.Label1.Height();
  EXPECT_EQ(p.bar.Height(), 120);
  EXPECT_EQ(p.bar.Label1.Font().Size, 32);
  EXPECT_EQ(p.bar.Label1.Top(), 38);
  EXPECT_EQ(p.bar.Label2.Left() + p.bar.Label2.Width(), 1920 - 24);
  EXPECT_EQ(p.form1.aleft.BoundsRect().Width(), 128);
  EXPECT_EQ(p.form1.aup.BoundsRect().Height(), 128);
  EXPECT_EQ(ArrowPosition(Arrow::Left, 1920, 1080, 2), (Point{176, 440}));

  p.Press(Key::M);  // and round to the first again
  EXPECT_EQ(p.desktop.Current, 0);
  EXPECT_EQ(p.state.ScreenWidth, 1366);
  EXPECT_EQ(p.bar.Height(), 60);
  EXPECT_EQ(p.bar.Label1.Font().Size, 16);
  EXPECT_LT(p.bar.Label1.Height(), labelHeight);
  EXPECT_EQ(p.form1.aleft.BoundsRect().Width(), 64);
  EXPECT_EQ(p.form1.Panel3.Value(0).Caption(), "1366 x 768 pixels");
}

TEST(MonitorMove, AMonitorThatFailsTheChecksIsLeftAtOnce) {
  struct Case {
    DisplayFacts next;
    std::string message;
  };
  // clang-format off
  const Case cases[] = {
      {Monitor(899, 600), "error: Minimum video mode required is 1024 x 768!"},
      {Monitor(1920, 599), "error: Minimum video mode required is 1024 x 768!"},
      {Monitor(1920, 1080, 16), "error: Minimum color quality is 24 bits per pixel!"},
  };
  // clang-format on
  for (const Case& c : cases) {
    HeadlessProgram p(StartUp{1366, 768});
    p.desktop.Monitors = {c.next};
    ASSERT_TRUE(p.Start());
    p.desktop.Boxes.clear();
    p.Press(Key::M);
    EXPECT_EQ(p.desktop.Boxes, (std::vector<std::string>{"monitor 1", c.message, "monitor 0"}));
    EXPECT_EQ(p.desktop.Current, 0);
    EXPECT_EQ(p.state.ScreenWidth, 1366);
    EXPECT_FALSE(p.desktop.Terminated) << "the program goes on on its monitor";
  }
}

TEST(MonitorMove, OneMonitorOnlyMeansNothingToDo) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  p.desktop.Boxes.clear();
  p.Press(Key::M);
  EXPECT_TRUE(p.desktop.Boxes.empty());
  EXPECT_EQ(p.state.ScreenWidth, 1366);
}

}  // namespace
}  // namespace pb
