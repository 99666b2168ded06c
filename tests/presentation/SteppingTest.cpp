// What the navigator does with the stepping order and the slide show (the orders themselves
// are TestId's): the test and page it shows, its ends, and its gallery-mode behaviour.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FakeMainWindow.h"
#include "presentation/TestNavigator.h"

namespace pb {
namespace {

using testing::FakeMainWindow;

// The window and the navigator are built from the state, and the navigator from the window too, so
// the members must stay declared in this order. Each Fixture starts with an empty log and its own
// state.
struct Fixture {
  ProgramState s;
  FakeMainWindow w{s};
  TestNavigator nav{s, w};
  Fixture(int family, int variant, int page, bool testMode) {
    s.ScreenWidth = 1920;
    s.ScreenHeight = 1080;
    s.CurrentTest = TestId(family, variant);
    s.CurrentPage = page;
    // True stands for a test on the screen, false for the gallery; the same operation behaves
    // differently in the two.
    w.Fond = testMode;
  }
};

using Op = void (TestNavigator::*)();

// One row: the state before, the operation as a member pointer so that one loop can call any of
// them, then the state and the window action expected after it.
struct StepCase {
  const char* name;
  int family, variant, page;
  bool testMode;
  Op op;
  int wantFamily, wantVariant, wantPage;
  const char* wantAction;
};

// With a test shown, stepping past either end returns to the gallery with variant 0. In the
// gallery, a step that would leave the family turns the page and keeps the family: 9,6 on page 1
// becomes 9,0 on page 2, where the same step from a shown test gives 10,0. At page 0 the previous
// page is still asked for, but the number stays 0. The last row starts on page 2 and must end on
// page 5, so the page comes from the end reached.
TEST(Stepping, OperationsMoveToTheRightTestOrGalleryPage) {
  // clang-format off
  const StepCase cases[] = {
      {"last test wraps to gallery 5", 25, 6, 5, true, &TestNavigator::NextVariant, 25, 0, 5, "gallery 5"},
      {"first test wraps to gallery 0", 2, 0, 0, true, &TestNavigator::PreviousVariant, 2, 0, 0, "gallery 0"},
      {"next family keeps variant", 3, 4, 0, true, &TestNavigator::NextFamily, 4, 4, 0, "test 4,4"},
      {"next family reaches 25", 24, 5, 5, true, &TestNavigator::NextFamily, 25, 5, 5, "test 25,5"},
      {"variant wrap turns family and page", 9, 6, 1, true, &TestNavigator::NextVariant, 10, 0, 2, "test 10,0"},
      {"previous variant wraps back", 6, 0, 1, true, &TestNavigator::PreviousVariant, 5, 6, 0, "test 5,6"},
      {"next family at 25 returns", 25, 3, 5, true, &TestNavigator::NextFamily, 25, 0, 5, "gallery 5"},
      {"previous family at 2 returns", 2, 3, 0, true, &TestNavigator::PreviousFamily, 2, 0, 0, "gallery 0"},
      {"previous family sets page", 14, 2, 3, true, &TestNavigator::PreviousFamily, 13, 2, 2, "test 13,2"},
      {"gallery: next variant shows at once", 5, 0, 0, false, &TestNavigator::NextVariant, 5, 1, 0, "test 5,1"},
      {"gallery: previous variant turns page", 5, 0, 0, false, &TestNavigator::PreviousVariant, 5, 6, 0, "previous page"},
      {"gallery: next variant wrap turns page", 9, 6, 1, false, &TestNavigator::NextVariant, 9, 0, 2, "next page"},
      {"gallery: next family turns page", 2, 0, 1, false, &TestNavigator::NextFamily, 2, 0, 2, "next page"},
      {"gallery: previous family turns page", 2, 0, 3, false, &TestNavigator::PreviousFamily, 2, 0, 2, "previous page"},
      {"gallery: last test returns", 25, 6, 2, false, &TestNavigator::NextVariant, 25, 0, 5, "gallery 5"},
  };
  // clang-format on
  for (const StepCase& c : cases) {
    Fixture f(c.family, c.variant, c.page, c.testMode);
    (f.nav.*c.op)();
    EXPECT_EQ(f.s.CurrentTest.Family(), c.wantFamily) << c.name;
    EXPECT_EQ(f.s.CurrentTest.Variant(), c.wantVariant) << c.name;
    EXPECT_EQ(f.s.CurrentPage, c.wantPage) << c.name;
    EXPECT_EQ(f.w.Last(), c.wantAction) << c.name;
    // A single entry means that the step asked the window for one thing, with no extra redraw or
    // page turn before it.
    EXPECT_EQ(f.w.Log.size(), 1u) << c.name;
  }
}

// The order itself is TestId's. From every test, a variant step shows the next or previous
// variant, the family turning at the wrap, with the page of the family it shows.
TEST(Stepping, EveryVariantStepShowsTheNeighbourOnItsFamilysPage) {
  for (int family = 2; family <= 25; ++family) {
    for (int variant = 0; variant <= 6; ++variant) {
      const TestId from(family, variant);
      for (bool forward : {true, false}) {
        if (forward ? from.IsLast() : from.IsFirst()) continue;  // the ends go to the gallery
        std::optional<TestId> want = forward ? from.NextVariant() : from.PreviousVariant();
        // No value means that the variant wraps. The variant is set first and the family turned
        // after: 9,6 goes through 9,0 to 10,0, and backwards 6,0 goes through 6,6 to 5,6. The two
        // ends were skipped above, so a neighbouring family exists.
        if (!want)
          want = forward ? from.WithVariant(0).NextFamily()
                         : from.WithVariant(TestId::kLastVariant).PreviousFamily();
        // Starts on the page of the test's own family, so the page has to change just where the
        // step crosses into a family of another page.
        Fixture f(family, variant, from.Page(), true);
        if (forward)
          f.nav.NextVariant();
        else
          f.nav.PreviousVariant();
        const TestId& to = f.s.CurrentTest;
        EXPECT_EQ(to, *want) << family << "," << variant << (forward ? " next" : " previous");
        EXPECT_EQ(f.s.CurrentPage, to.Page()) << family << "," << variant;
        // Comparing the whole log also rules out a gallery or page action beside the test shown.
        EXPECT_EQ(f.w.Log, std::vector<std::string>{"test " + std::to_string(to.Family()) + "," +
                                                    std::to_string(to.Variant())});
      }
    }
  }
}

// Each tick shows the slide show's next test and leaves the gallery page alone.
TEST(SlideShow, TickShowsTheNextTestOfTheSlideShow) {
  // The starts cover family 1, which the variant steps above leave out, a family's last variant,
  // and 25,6, where stepping by hand would return to the gallery.
  for (TestId from : {TestId(1, 0), TestId(1, 6), TestId(24, 6), TestId(25, 6)}) {
    // Gallery mode is on, yet the tick must show a test at once instead of turning the page.
    Fixture f(from.Family(), from.Variant(), 3, false);
    f.s.LoopAllPages = 1;
    f.nav.buclaTimer();
    const TestId want = from.NextInSlideShow();
    EXPECT_EQ(f.s.CurrentTest, want) << from.Family() << "," << from.Variant();
    EXPECT_EQ(f.s.CurrentPage, 3) << "the slide show leaves the page alone";
    EXPECT_EQ(f.w.Log, std::vector<std::string>{"test " + std::to_string(want.Family()) + "," +
                                                std::to_string(want.Variant())});
  }
}

// The tick itself checks the switch, so a timer that fires while it is off changes neither the
// test nor the window.
TEST(SlideShow, TickDoesNothingWhileLoopAllPagesIsOff) {
  Fixture off(4, 2, 0, true);
  off.s.LoopAllPages = 0;
  off.nav.buclaTimer();
  EXPECT_EQ(off.s.CurrentTest.Variant(), 2);
  EXPECT_TRUE(off.w.Log.empty());
  Fixture on(4, 2, 0, true);
  // A value of 2 tells a test for non-zero from a comparison with 1; the tick then moves 4,2 to
  // 4,3.
  on.s.LoopAllPages = 2;  // any non-zero byte is on
  on.nav.buclaTimer();
  EXPECT_EQ(on.w.Last(), "test 4,3");
}

}  // namespace
}  // namespace pb
