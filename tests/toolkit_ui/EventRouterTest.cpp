// Pointer and key routing: targets, local coordinates, capture, clicks, hover and forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/ui/EventRouter.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {
namespace {

// A 1920 x 1080 main form with a full-screen image, an arrow image over it and a button,
// and a bar form over the top 60 rows. Every handler writes a line to the log.
struct Screen {
  // The forms are declared before the controls and the router, so they are built first and
  // destroyed after both.
  Form main, bar;
  Image fond{&main}, arrow{&main};
  RoundButton button{&main};
  EventRouter router;
  std::vector<std::string> log;

  Screen() {
    main.SetBounds(0, 0, 1920, 1080);
    fond.SetBounds(0, 0, 1920, 1080);
    arrow.SetBounds(208, 490, 64, 100);
    button.SetBounds(1000, 500, 44, 44);
    bar.SetBounds(0, 0, 1920, 60);
    Watch(fond, "fond");
    Watch(arrow, "arrow");
    Watch(button, "button");
    Watch(bar, "bar");
    main.OnKeyDown = [this](const KeyEvent& e) {
      log.push_back("main key " + std::to_string(int(e.Code)));
    };
    bar.OnKeyDown = [this](const KeyEvent& e) {
      log.push_back("bar key " + std::to_string(int(e.Code)));
    };
    // Order matters: the form added later lies on top. The bar therefore takes pointer and keys
    // first, while a close request goes to main, the first one added.
    router.AddForm(main);
    router.AddForm(bar);
  }
  void Watch(Control& c, const std::string& name) {
    auto at = [](const MouseEvent& e) {
      return " " + std::to_string(e.X) + "," + std::to_string(e.Y);
    };
    // The handlers run long after Watch has returned, so name and the helper are copied into them.
    // They also hold a pointer to this Screen, which must stay where it was built.
    c.OnMouseDown = [=, this](const MouseEvent& e) { log.push_back(name + " down" + at(e)); };
    c.OnMouseUp = [=, this](const MouseEvent& e) { log.push_back(name + " up" + at(e)); };
    c.OnMouseMove = [=, this](const MouseEvent& e) { log.push_back(name + " move" + at(e)); };
    c.OnMouseEnter = [=, this] { log.push_back(name + " enter"); };
    c.OnMouseLeave = [=, this] { log.push_back(name + " leave"); };
    c.OnClick = [=, this] { log.push_back(name + " click"); };
  }
  // No move comes before the press, so an "enter" line in the log after a click on a new control
  // was caused by the press itself.
  void Click(int x, int y, MouseButton b = MouseButton::Left) {
    MouseEvent e;
    e.Button = b;
    router.MouseDown(x, y, e);
    router.MouseUp(x, y, e);
  }
  // Emptying the log while returning it means each check sees only the events since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Lines = std::vector<std::string>;

TEST(EventRouter, PointerEventsReachTheTopmostControlInItsOwnCoordinates) {
  Screen s;
  s.router.MouseMove(1441, 500);
  EXPECT_EQ(s.Take(), (Lines{"fond enter", "fond move 1441,500"}));
  // The arrow starts at 208,490, so it receives 210 - 208 = 2 and 495 - 490 = 5. The old control's
  // leave comes before the new one's enter.
  s.router.MouseMove(210, 495);  // over the arrow, which lies above fond
  EXPECT_EQ(s.Take(), (Lines{"fond leave", "arrow enter", "arrow move 2,5"}));
  s.router.MouseMove(100, 30);  // over the bar form
  EXPECT_EQ(s.Take(), (Lines{"arrow leave", "bar enter", "bar move 100,30"}));
  s.bar.Hide();
  s.router.MouseMove(100, 31);
  EXPECT_EQ(s.Take(), (Lines{"bar leave", "fond enter", "fond move 100,31"}));
}

TEST(EventRouter, ClickComesBeforeMouseUpAndOnlyForTheLeftButton) {
  Screen s;
  s.Click(480, 100);
  EXPECT_EQ(s.Take(), (Lines{"fond enter", "fond down 480,100", "fond click", "fond up 480,100"}));
  s.Click(480, 100, MouseButton::Right);
  // The pointer already hovers over fond after the first click, so there is no second "enter"
  // line.
  EXPECT_EQ(s.Take(), (Lines{"fond down 480,100", "fond up 480,100"}));
}

TEST(EventRouter, PressedControlKeepsThePointerUntilRelease) {
  Screen s;
  s.router.MouseDown(220, 500, {});
  s.router.MouseMove(300, 700);    // off the arrow: moves still go to it
  s.router.MouseUp(300, 700, {});  // released off the arrow: no click
  // Hover and capture are separate: enter and leave follow the pointer to fond, while moves and
  // the release stay with the pressed arrow. Local coordinates may then lie outside the control,
  // as 300 - 208 = 92 does for a width of 64.
  EXPECT_EQ(s.Take(), (Lines{"arrow enter", "arrow down 12,10", "arrow leave", "fond enter",
                             "arrow move 92,210", "arrow up 92,210"}));
  s.router.MouseMove(301, 700);
  // The release has ended the capture, and fond was entered during the drag, so only the move is
  // logged.
  EXPECT_EQ(s.Take(), (Lines{"fond move 301,700"}));
}

TEST(EventRouter, ReleaseOnTheControlAfterLeavingItStillClicks) {
  Screen s;
  s.router.MouseDown(220, 500, {});
  s.router.MouseMove(300, 700);
  s.router.MouseMove(221, 501);
  // Whether a click follows depends on where the button is released, not on the path in between.
  s.router.MouseUp(221, 501, {});
  EXPECT_EQ(s.Take(), (Lines{"arrow enter", "arrow down 12,10", "arrow leave", "fond enter",
                             "arrow move 92,210", "fond leave", "arrow enter", "arrow move 13,11",
                             "arrow click", "arrow up 13,11"}));
}

TEST(EventRouter, HidingTheHoveredControlMovesHoverOnRefresh) {
  Screen s;
  // This replaces the logging handler, so no "arrow up" line is expected. Hover must reach fond
  // before Click returns, as the test sends no further move.
  s.arrow.OnMouseUp = [&s](const MouseEvent&) { s.arrow.Hide(); };
  s.Click(220, 500);
  EXPECT_EQ(s.Take(),
            (Lines{"arrow enter", "arrow down 12,10", "arrow click", "arrow leave", "fond enter"}));
}

TEST(EventRouter, ControlDestroyedByItsOwnClickIsNotTouchedAgain) {
  Screen s;
  auto doomed = std::make_unique<Image>(&s.main);
  doomed->SetBounds(0, 100, 10, 10);
  // The handler destroys the control whose event is being delivered. The router still has a
  // mouse-up to send at that point, so it has to notice that its target is gone.
  doomed->OnClick = [&] { doomed.reset(); };
  s.Click(5, 105);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(s.router.Hovered(), &s.fond);
}

// A press that a touch sequence completes ends without mouse-up or click; the pointer is
// free again and the button no longer draws pressed.
TEST(EventRouter, EndedPressNeitherReleasesNorClicks) {
  Screen s;
  s.router.MouseDown(480, 100, {});
  s.router.MouseMove(500, 100);
  s.router.EndPress();
  EXPECT_EQ(s.Take(), (Lines{"fond enter", "fond down 480,100", "fond move 500,100"}));
  s.router.MouseMove(1022, 522);
  s.router.MouseDown(1022, 522, {});
  s.router.EndPress();
  // The pointer is still over the disc, so the button falls back to Hover and not to Normal.
  EXPECT_EQ(s.button.State(), ButtonState::Hover);
  s.Take();
  s.router.MouseUp(1022, 522, {});  // a stray release afterwards is no click either
  // The release still reaches the control under the pointer, but a click needs a press that is
  // still open.
  EXPECT_EQ(s.Take(), (Lines{"button up 22,22"}));
}

TEST(EventRouter, RoundButtonShowsHoverPressedAndDisabledStates) {
  Screen s;
  EXPECT_EQ(s.button.State(), ButtonState::Normal);
  s.router.MouseMove(1022, 522);
  EXPECT_EQ(s.button.State(), ButtonState::Hover);
  s.router.MouseDown(1022, 522, {});
  EXPECT_EQ(s.button.State(), ButtonState::Pressed);
  // The button spans columns 1000 to 1043, so 1100 is outside. Pressed is drawn only while the
  // press is held and the pointer is over the button; coming back restores it.
  s.router.MouseMove(1100, 522);  // dragged off: drawn normal, still pressed
  EXPECT_EQ(s.button.State(), ButtonState::Normal);
  s.router.MouseMove(1022, 522);
  EXPECT_EQ(s.button.State(), ButtonState::Pressed);
  s.router.MouseUp(1022, 522, {});
  EXPECT_EQ(s.button.State(), ButtonState::Hover);
  s.button.SetEnabled(false);
  EXPECT_EQ(s.button.State(), ButtonState::Disabled);
}

TEST(EventRouter, ButtonClicksOnlyInsideItsDisc) {
  Screen s;
  // The disc has radius 22 around about 1022,522. This point is 21 away on both axes, and 441 +
  // 441 = 882 exceeds 22 squared, 484.
  s.Click(1001, 501);  // the button's corner: fond takes it
  s.Click(1022, 522);
  Lines log = s.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "button click"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "fond click"), 1);
}

TEST(EventRouter, KeysGoToTheTopmostShowingForm) {
  Screen s;
  s.router.KeyDown({Key::Right});
  s.bar.Hide();
  s.router.KeyDown({Key::Escape});
  // The first key leaves no line from main: a key goes to one form and is not passed on to those
  // beneath.
  EXPECT_EQ(s.Take(), (Lines{"bar key 39", "main key 27"}));
}

TEST(EventRouter, CloseRequestReachesTheFirstFormOnly) {
  Screen s;
  s.main.OnClose = [&s] { s.log.push_back("main close"); };
  s.bar.OnClose = [&s] { s.log.push_back("bar close"); };
  EXPECT_TRUE(s.router.CloseRequest());
  EXPECT_EQ(s.Take(), (Lines{"main close"}));
}

TEST(EventRouter, LeavingTheWindowEndsHover) {
  Screen s;
  s.router.MouseMove(10, 500);
  s.router.MouseLeaveWindow();
  // A refresh that still worked from the old point 10,500 would enter fond again, so the router
  // has to forget the position when the pointer leaves.
  s.main.Invalidate();
  s.router.Refresh();
  EXPECT_EQ(s.Take(), (Lines{"fond enter", "fond move 10,500", "fond leave"}));
  EXPECT_EQ(s.router.Hovered(), nullptr);
}

}  // namespace
}  // namespace pb
