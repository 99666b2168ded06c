// Which pointer actions click: the eight round buttons of the tool bar and the panels, each
// once; the main-test-picture button, thumbnails, settings toggles, edge arrows and test-screen
// clicks never.
#include <gtest/gtest.h>

#include <functional>

#include "HeadlessProgram.h"

namespace pb {
namespace {

using testing::HeadlessProgram;

struct Action {
  const char* what;
  std::function<void(HeadlessProgram&)> before;  // brings its control on screen
  std::function<void(HeadlessProgram&)> act;
  int clicks;
  std::function<bool(HeadlessProgram&)> done = nullptr;  // the action took place
};

void None(HeadlessProgram&) {}
void OpenInformation(HeadlessProgram& p) { p.Press(Key::I); }
void OpenSettings(HeadlessProgram& p) { p.Press(Key::S); }
void ShowTest(HeadlessProgram& p) {
  p.state.CurrentTest = TestId(7, 3);
  p.form1.ShowTest();
}

TEST(ClickSound, TheEightRoundButtonsClickOnceAndNothingElseClicks) {
  // clang-format off
  const Action actions[] = {
      {"information", None, [](auto& p) { p.Click(p.form1.Panel6.LbSpeedButton1); }, 1},
      {"next page", None, [](auto& p) { p.Click(p.form1.Panel6.LbSpeedButton2); }, 1},
      {"exit", None, [](auto& p) { p.Click(p.form1.Panel6.LbSpeedButton3); }, 1},
      {"previous page", None, [](auto& p) { p.Click(p.form1.Panel6.LbSpeedButton4); }, 1},
      {"help", None, [](auto& p) { p.Click(p.form1.Panel6.LbSpeedButton5); }, 1},
      {"settings", None, [](auto& p) { p.Click(p.form1.Panel6.LbSpeedButton6); }, 1},
      {"close information", OpenInformation, [](auto& p) { p.Click(p.form1.Panel3.LbSpeedButton7); }, 1},
      {"close settings", OpenSettings, [](auto& p) { p.Click(p.form1.Panel1.LbSpeedButton9); }, 1},
      {"main test picture", None, [](auto& p) { p.Click(p.form1.Panel6.LbSpeedButton8); }, 0,
       [](auto& p) { return p.state.CurrentTest == TestId(1, 0); }},
      {"thumbnail", None, [](auto& p) { p.Click(p.form1.Panel2.Thumbnail(1, 3)); }, 0,
       [](auto& p) { return p.form1.fond.Visible(); }},
      {"toggle", OpenSettings, [](auto& p) { p.Click(p.form1.Panel1.Toggles[0]); }, 0,
       [](auto& p) { return p.state.SoundEffects == 0; }},
      {"toggle", OpenSettings, [](auto& p) { p.Click(p.form1.Panel1.Toggles[3]); }, 0,
       [](auto& p) { return p.state.AutoHideBar == 0; }},
      {"edge arrow", ShowTest, [](auto& p) { p.Move(960, 1000); p.Click(960, 940); }, 0,
       [](auto& p) { return p.state.CurrentTest == TestId(8, 3); }},
      {"edge band", ShowTest, [](auto& p) { p.Click(1800, 300); }, 0,
       [](auto& p) { return p.state.CurrentTest == TestId(7, 4); }},
      {"middle of a test", ShowTest, [](auto& p) { p.Click(960, 540); }, 0,
       [](auto& p) { return !p.form1.fond.Visible(); }},
  };
  // clang-format on
  for (const Action& a : actions) {
    HeadlessProgram p;
    ASSERT_TRUE(p.Start());
    a.before(p);
    const int before = p.desktop.Clicks;
    a.act(p);
    EXPECT_EQ(p.desktop.Clicks - before, a.clicks) << a.what;
    if (a.done) {
      EXPECT_TRUE(a.done(p)) << a.what << " did not happen";
    }
  }
}

}  // namespace
}  // namespace pb
