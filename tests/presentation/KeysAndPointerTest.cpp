// The key table, edge clicks and arrows of the test screen, on a 1920 x 1080 screen.
#include <gtest/gtest.h>

#include "FakeMainWindow.h"
#include "presentation/TestNavigator.h"

namespace pb {
namespace {

using testing::FakeMainWindow;

// The members are built in declaration order and the later ones take references to the earlier, so
// s must stay first and nav last.
struct Screen {
  ProgramState s;
  FakeMainWindow w{s};
  TestNavigator nav{s, w};
  // This body runs after the navigator is constructed. The values set here reach it through the
  // shared state, not through its constructor.
  Screen(int family, int variant, bool testMode = true) {
    s.ScreenWidth = 1920;
    s.ScreenHeight = 1080;
    s.CurrentTest = TestId(family, variant);
    // The page follows from the family, which is where the expected gallery numbers come from:
    // family 7 gives page 1, family 25 page 5 and family 1 page 0.
    s.CurrentPage = TestId::PageOfFamily(family);
    w.Fond = testMode;
  }
  Screen(const Screen&) = delete;  // the fake and the navigator point at this state
};

// Test, SlideShow and MainPicture have the test screen up; Gallery and SettingsOpen do not.
enum class Setup { Test, Gallery, SettingsOpen, SlideShow, MainPicture };

struct KeyCase {
  Setup setup;
  Key key;
  const char* wantAction;  // "" for none
};

// Test (7, 3) in each setup, or the main test picture.
struct SetupScreen : Screen {
  // The base class gets family 1 for the main picture and 7 otherwise. Settings are opened over
  // the gallery, so test mode is off for both of those setups.
  explicit SetupScreen(Setup setup)
      : Screen(setup == Setup::MainPicture ? 1 : 7, 3,
               setup != Setup::Gallery && setup != Setup::SettingsOpen) {
    w.SettingsOpen = setup == Setup::SettingsOpen;
    w.SlideShow = setup == Setup::SlideShow;
  }
};

// The same key is tried in several setups because the mode decides its effect. With settings open,
// help, the key list and exit still work and the rest listed is ignored. During a slide show the
// arrow keys and digits are ignored too, while Escape leads back to the gallery.
TEST(KeyTable, EachKeyActsOnlyWhereItShould) {
  // clang-format off
  const KeyCase cases[] = {
      {Setup::Test, Key::H, "help"},
      {Setup::Test, Key::X, "exit"},
      {Setup::Test, Key::F1, "keys"},
      {Setup::Test, Key::Question, "keys"},
      {Setup::Test, Key::Escape, "gallery 1"},
      {Setup::Test, Key::Down, "test 8,3"},
      {Setup::Test, Key::Up, "test 6,3"},
      {Setup::Test, Key::Right, "test 7,4"},
      {Setup::Test, Key::Left, "test 7,2"},
      {Setup::Test, Key::D0, "gallery 1"},
      {Setup::Test, Key::Numpad0, "gallery 1"},
      {Setup::Test, Key::D1, "test 1,0"},
      {Setup::Test, Key::Numpad1, "test 1,0"},
      {Setup::Test, Key::S, ""},
      {Setup::Test, Key::I, ""},
      {Setup::Test, Key::Q, ""},
      {Setup::Test, Key::M, ""},
      {Setup::Test, Key::V, "frame-locked motion"},
      {Setup::Test, Key::R, "frame-skipping"},
      {Setup::Gallery, Key::S, "settings"},
      {Setup::Gallery, Key::I, "information"},
      {Setup::Gallery, Key::Down, "next page"},
      {Setup::Gallery, Key::Up, "previous page"},
      {Setup::Gallery, Key::Right, "test 7,4"},
      {Setup::Gallery, Key::M, "next monitor"},
      {Setup::Gallery, Key::F1, "keys"},
      {Setup::Gallery, Key::Question, "keys"},
      {Setup::Gallery, Key::R, "frame-skipping"},
      {Setup::SettingsOpen, Key::H, "help"},
      {Setup::SettingsOpen, Key::F1, "keys"},
      {Setup::SettingsOpen, Key::Question, "keys"},
      {Setup::SettingsOpen, Key::X, "exit"},
      {Setup::SettingsOpen, Key::Escape, ""},
      {Setup::SettingsOpen, Key::Right, ""},
      {Setup::SettingsOpen, Key::D0, ""},
      {Setup::SettingsOpen, Key::D1, ""},
      {Setup::SettingsOpen, Key::S, ""},
      {Setup::SettingsOpen, Key::I, ""},
      {Setup::SettingsOpen, Key::M, ""},
      {Setup::SettingsOpen, Key::R, ""},
      {Setup::SettingsOpen, Key::V, ""},
      {Setup::SlideShow, Key::H, "help"},
      {Setup::SlideShow, Key::F1, "keys"},
      {Setup::SlideShow, Key::X, "exit"},
      {Setup::SlideShow, Key::Escape, "gallery 1"},
      {Setup::SlideShow, Key::Down, ""},
      {Setup::SlideShow, Key::Up, ""},
      {Setup::SlideShow, Key::Right, ""},
      {Setup::SlideShow, Key::Left, ""},
      {Setup::SlideShow, Key::D0, ""},
      {Setup::SlideShow, Key::D1, ""},
      {Setup::SlideShow, Key::M, ""},
      {Setup::SlideShow, Key::V, ""},
      {Setup::SlideShow, Key::R, "frame-skipping"},
      {Setup::MainPicture, Key::Down, "gallery 0"},
      {Setup::MainPicture, Key::Up, "gallery 0"},
      {Setup::MainPicture, Key::Right, "gallery 0"},
      {Setup::MainPicture, Key::Left, "gallery 0"},
  };
  // clang-format on
  for (const KeyCase& c : cases) {
    // A new screen for each case keeps the log and the countdown from carrying over, which the
    // counts below rely on.
    SetupScreen sc(c.setup);
    sc.nav.FormKeyDown(c.key);
    SCOPED_TRACE(::testing::Message()
                 << "setup " << int(c.setup) << " key 0x" << std::hex << int(c.key));
    // Last gives an empty string for an empty log, so cases that expect no action go through the
    // same comparison.
    EXPECT_EQ(sc.w.Last(), c.wantAction);
    EXPECT_LE(sc.w.Log.size(), 1u) << "one press, at most one action";
    EXPECT_EQ(sc.w.Countdowns, 1) << "every press keeps the bar up";
  }
}

// The setup starts at variant 3. Escape resets it to 0, so the following Right leads to 7,1 and
// not to 7,4.
TEST(KeyTable, EscapeStopsTheSlideShowAndReturnsWithVariantZero) {
  SetupScreen sc(Setup::SlideShow);
  sc.nav.FormKeyDown(Key::Escape);
  EXPECT_FALSE(sc.w.SlideShow);
  EXPECT_EQ(sc.s.CurrentTest.Variant(), 0);
  sc.nav.FormKeyDown(Key::Right);  // navigation works again
  EXPECT_EQ(sc.w.Last(), "test 7,1");
}

// Family 14 lies on page 3. Jumping to family 1 with the key changes the test but not the page,
// although family 1 itself belongs to page 0.
TEST(KeyTable, MainTestPictureKeyKeepsPage) {
  Screen sc(14, 5);
  sc.nav.FormKeyDown(Key::D1);
  EXPECT_EQ(sc.s.CurrentTest.Family(), 1);
  EXPECT_EQ(sc.s.CurrentTest.Variant(), 0);
  EXPECT_EQ(sc.s.CurrentPage, 3);
}

// Each point is the band's centre less 32 pixels across the band and 50 along it. The left band is
// 480 wide, so x = 240 - 32 = 208, and y = 540 - 50 = 490. For the upper band x = 960 - 50 = 910
// and y = 135 - 32 = 103.
TEST(Arrows, PlacedInTheMiddleOfTheirBands) {
  EXPECT_EQ(ArrowPosition(Arrow::Left, 1920, 1080), (Point{208, 490}));
  EXPECT_EQ(ArrowPosition(Arrow::Right, 1920, 1080), (Point{1648, 490}));
  EXPECT_EQ(ArrowPosition(Arrow::Up, 1920, 1080), (Point{910, 103}));
  EXPECT_EQ(ArrowPosition(Arrow::Down, 1920, 1080), (Point{910, 913}));
  Bands b = Bands::Of(1920, 1080);
  EXPECT_EQ(b.W4, 480);
  EXPECT_EQ(b.W34, 1440);
  EXPECT_EQ(b.H4, 270);
  EXPECT_EQ(b.H34, 810);
  // Odd sizes: three quarters is taken before the division.
  Bands odd = Bands::Of(1366, 767);
  // 3 * 1366 / 4 = 1024, whereas 1366 / 4 * 3 would give 1023. Likewise 3 * 767 / 4 = 575 and not
  // 573.
  EXPECT_EQ(odd.W34, 1024);
  EXPECT_EQ(odd.H34, 575);
}

// The arrows in want must be in the order of the Arrow values, because the shown ones are
// collected from a sorted map.
struct MoveCase {
  int family, variant, x, y;
  std::vector<Arrow> want;
};

// The band lines themselves belong to no band: x = 479 shows the left arrow and 480 does not, x =
// 1441 shows the right one and 1440 does not. Corners show nothing. An arrow is also left out when
// there is no step that way, as for variant 0 to the left, variant 6 to the right, family 2
// upwards and family 25 downwards. Family 1 shows none in the cases tried.
TEST(Arrows, PointerShowsTheArrowOfItsBandExceptAtTheEnds) {
  // clang-format off
  const MoveCase cases[] = {
      {7, 3, 100, 270, {}},
      {7, 3, 100, 271, {Arrow::Left}},
      {7, 3, 100, 809, {Arrow::Left}},
      {7, 3, 100, 810, {}},
      {7, 3, 479, 500, {Arrow::Left}},
      {7, 3, 480, 500, {}},
      {7, 3, 1441, 500, {Arrow::Right}},
      {7, 3, 1440, 500, {}},
      {7, 3, 960, 269, {Arrow::Up}},
      {7, 3, 960, 811, {Arrow::Down}},
      {7, 3, 480, 100, {}},
      {7, 3, 481, 100, {Arrow::Up}},
      {7, 3, 100, 100, {}},  // corner
      {7, 3, 960, 540, {}},
      {2, 0, 100, 500, {}},
      {2, 1, 100, 500, {Arrow::Left}},
      {2, 4, 960, 100, {}},
      {25, 6, 1800, 500, {}},
      {25, 5, 1800, 500, {Arrow::Right}},
      {25, 0, 960, 1000, {}},
      {1, 0, 100, 500, {}},
      {1, 0, 960, 100, {}},
  };
  // clang-format on
  for (const MoveCase& c : cases) {
    Screen sc(c.family, c.variant);
    sc.nav.ShowArrowsAt(c.x, c.y);
    std::vector<Arrow> shown;
    for (auto& [a, p] : sc.w.Shown) {
      shown.push_back(a);
      // The fake stores the point it was given, so this ties what the navigator asks for to
      // ArrowPosition.
      EXPECT_EQ(p, ArrowPosition(a, 1920, 1080));
    }
    EXPECT_EQ(shown, c.want) << c.family << "," << c.variant << " at " << c.x << "," << c.y;
  }
}

// The second position is in the centre, so the call has to take back the arrow that the first one
// showed.
TEST(Arrows, MovingOutOfABandHidesItsArrow) {
  Screen sc(7, 3);
  sc.nav.ShowArrowsAt(100, 500);
  ASSERT_EQ(sc.w.Shown.size(), 1u);
  sc.nav.ShowArrowsAt(960, 500);
  EXPECT_TRUE(sc.w.Shown.empty());
}

struct ClickCase {
  int family, variant, x, y;
  bool left;
  const char* want;
};

// Clicks divide the screen differently from the arrows: the side bands run its full height, so
// (479, 100) steps left although no arrow shows in a corner. The centre, and an edge with no test
// beyond it, lead to the gallery page of the current family.
TEST(EdgeClicks, ZoneDecidesTheStep) {
  // clang-format off
  const ClickCase cases[] = {
      {7, 3, 479, 100, true, "test 7,2"},   // side band wins the corner
      {7, 3, 480, 100, true, "test 6,3"},   // top band
      {7, 3, 1440, 500, true, "gallery 1"}, // band line is centre
      {7, 3, 1441, 500, true, "test 7,4"},
      {7, 3, 960, 811, true, "test 8,3"},
      {7, 3, 960, 540, true, "gallery 1"},
      {7, 3, 960, 540, false, ""},          // right click does nothing
      {2, 0, 100, 500, true, "gallery 0"},
      {2, 4, 960, 100, true, "gallery 0"},
      {25, 6, 1800, 500, true, "gallery 5"},
      {25, 2, 960, 1000, true, "gallery 5"},
      {1, 0, 100, 500, true, "gallery 0"},
      {1, 0, 960, 1000, true, "gallery 0"},
  };
  // clang-format on
  for (const ClickCase& c : cases) {
    Screen sc(c.family, c.variant);
    sc.nav.fondMouseUp(c.left, c.x, c.y);
    EXPECT_EQ(sc.w.Last(), c.want) << c.family << "," << c.variant << " at " << c.x << "," << c.y;
  }
}

// Both clicks move on by one test, from 7,3 to 7,4 and then to 7,5. The difference is that a click
// on the screen itself also ends the slide show, while one on an arrow lets it run.
TEST(EdgeClicks, ClickStopsSlideShowButArrowClickDoesNot) {
  Screen sc(7, 3);
  sc.w.SlideShow = true;
  sc.nav.ArrowMouseUp(Arrow::Right, true);
  EXPECT_TRUE(sc.w.SlideShow);
  EXPECT_EQ(sc.w.Last(), "test 7,4");
  sc.nav.fondMouseUp(true, 1800, 500);
  EXPECT_FALSE(sc.w.SlideShow);
  EXPECT_EQ(sc.w.Last(), "test 7,5");
}

// With the gallery up, a click on the screen neither acts nor stops the slide show. For the arrow,
// the ignored button is followed by the left one at the same place, which shows that the button
// made the difference. Stepping up keeps the variant, from 7,3 to 6,3.
TEST(EdgeClicks, IgnoredWhilePanelsAreShownOrForOtherButtons) {
  Screen gallery(7, 3, false);
  gallery.w.SlideShow = true;
  gallery.nav.fondMouseUp(true, 960, 540);
  EXPECT_TRUE(gallery.w.Log.empty());
  EXPECT_TRUE(gallery.w.SlideShow);
  Screen sc(7, 3);
  sc.nav.ArrowMouseUp(Arrow::Up, false);
  EXPECT_TRUE(sc.w.Log.empty());
  sc.nav.ArrowMouseUp(Arrow::Up, true);
  EXPECT_EQ(sc.w.Last(), "test 6,3");
}

}  // namespace
}  // namespace pb
