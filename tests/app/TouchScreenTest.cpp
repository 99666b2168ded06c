// The touch tests in the whole program: their screens, the titles the device flags give,
// touch frames in the gallery and in a test, and the click on the surface.
#include <gtest/gtest.h>

#include "HeadlessProgram.h"
#include "touchsound/TouchSoundRender.h"

namespace pb {
namespace {

using testing::HeadlessProgram;
using testing::StartUp;

void Show(HeadlessProgram& p, int variant) {
  p.state.CurrentTest = TestId(TestId::kTouchSoundFamily, variant);
  p.form1.ShowTest();
}

bool Touch(HeadlessProgram& p, ContactState state, int x, int y) {
  TouchFrame frame;
  frame.Contacts.push_back({1, 1, x * 100, y * 100, state});
  return p.form1.WMTouch(frame);
}

// Each screen starts on the pixels of the one before, which are made a colour no touch screen
// shows: none of them may show through.
TEST(TouchScreen, FirstScreensAreTheHeadlessRenders) {
  HeadlessProgram p(StartUp{1366, 768});
  ASSERT_TRUE(p.Start());
  for (int v = 0; v < kTouchVariants; ++v) {
    p.form1.fond.EditPicture().Fill(TColor(0xFF00FF));
    Show(p, v);
    EXPECT_TRUE(p.ScreenWithoutBar() == RenderTouchSoundTest(v, 1366, 768)) << v;
    EXPECT_TRUE(p.form1.work.Visible());
  }
  p.form1.ShowGallery();
  EXPECT_FALSE(p.form1.work.Visible());
}

TEST(TouchScreen, TitlesFollowTheDeviceFlags) {
  struct Case {
    DeviceFlags flags;
    const char *touch, *zoom;
  } cases[] = {{{false, false}, "No touchscreen! ", "No touchscreen! "},
               {{true, false}, "Touch test", "No multitouch screen!"},
               {{true, true}, "Touch test", "Zoom test"}};
  for (const Case& c : cases) {
    HeadlessProgram p(StartUp{1366, 768});
    p.state.Device = c.flags;
    ASSERT_TRUE(p.Start());
    Show(p, 0);
    EXPECT_EQ(p.bar.Label1.Caption(), c.touch);
    Show(p, 3);
    EXPECT_EQ(p.bar.Label1.Caption(), c.zoom);
  }
}

TEST(TouchScreen, ATapPassesTheTouchTestAndATouchAnywhereShowsItsPosition) {
  HeadlessProgram p(StartUp{1366, 768});
  p.state.Device = {true, true};
  ASSERT_TRUE(p.Start());
  EXPECT_FALSE(Touch(p, ContactState::Down, 683, 384));  // the gallery: no surface to touch
  EXPECT_TRUE(p.bar.Visible());
  EXPECT_EQ(p.bar.Label2.Caption(), "X Y = 683,384");
  Show(p, 0);  // surface 683 x 384 at (341, 192)
  EXPECT_TRUE(Touch(p, ContactState::Down, 683, 384));
  EXPECT_TRUE(Touch(p, ContactState::Up, 683, 384));
  EXPECT_EQ(p.bar.Label1.Caption(), "Test passed!");
  EXPECT_FALSE(Touch(p, ContactState::Down, 10, 384));  // beside the surface
  EXPECT_EQ(p.bar.Label2.Caption(), "X Y = 10,384");
}

// The loudspeakers of the speaker test share the surface and always lead back.
TEST(TouchScreen, AClickOnTheSurfaceLeavesOnlyWithoutATouchScreen) {
  struct Case {
    bool tablet;
    int variant;
    bool leaves;
  } cases[] = {{false, 4, true}, {true, 4, false}, {true, 6, true}};
  for (const Case& c : cases) {
    HeadlessProgram p(StartUp{1366, 768});
    p.state.Device = {c.tablet, c.tablet};
    ASSERT_TRUE(p.Start());
    p.state.CurrentPage = 5;
    Show(p, c.variant);
    p.Click(p.form1.work);
    EXPECT_EQ(p.form1.fond.Visible(), !c.leaves) << c.variant;
    EXPECT_EQ(p.state.CurrentTest.Variant(), c.leaves ? 0 : c.variant) << c.variant;
    EXPECT_EQ(p.form1.Panel9.Visible(), c.leaves) << c.variant;
  }
}

}  // namespace
}  // namespace pb
