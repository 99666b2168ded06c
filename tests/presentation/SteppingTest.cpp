// Stepping order, its ends, gallery-mode behaviour and the slide-show sequence.
#include <gtest/gtest.h>

#include <functional>

#include "FakeMainWindow.h"
#include "presentation/TestNavigator.h"

namespace pb {
namespace {

using testing::FakeMainWindow;

struct Fixture {
  ProgramState s;
  FakeMainWindow w{s};
  TestNavigator nav{s, w};
  Fixture(int family, int variant, int page, bool testMode) {
    s.ScreenWidth = 1920;
    s.ScreenHeight = 1080;
    s.CurrentTest = TestId(family, variant);
    s.CurrentPage = page;
    w.Fond = testMode;
  }
};

using Op = void (TestNavigator::*)();

struct StepCase {
  const char* name;
  int family, variant, page;
  bool testMode;
  Op op;
  int wantFamily, wantVariant, wantPage;
  const char* wantAction;
};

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
    EXPECT_EQ(f.w.Log.size(), 1u) << c.name;
  }
}

// Walking with one operation from one end visits every test of families 2..25 in order,
// each page with its families, and ends in the gallery.
TEST(Stepping, VariantWalkVisitsAllTestsInOrder) {
  Fixture f(2, 0, 0, true);
  std::vector<std::string> seen;
  for (int i = 0; i < 168; ++i) {
    EXPECT_EQ(f.s.CurrentPage, TestId::PageOfFamily(f.s.CurrentTest.Family()));
    seen.push_back(std::to_string(f.s.CurrentTest.Family()) + "," +
                   std::to_string(f.s.CurrentTest.Variant()));
    f.nav.NextVariant();
  }
  EXPECT_EQ(f.w.Last(), "gallery 5");
  for (int i = 0; i < 168; ++i)
    EXPECT_EQ(seen[i], std::to_string(2 + i / 7) + "," + std::to_string(i % 7));

  Fixture back(25, 6, 5, true);
  for (int i = 167; i >= 0; --i) {
    ASSERT_EQ(back.s.CurrentTest.Family(), 2 + i / 7);
    ASSERT_EQ(back.s.CurrentTest.Variant(), i % 7);
    back.nav.PreviousVariant();
  }
  EXPECT_EQ(back.w.Last(), "gallery 0");
}

TEST(SlideShow, TicksRunFamiliesOneToTwentyFourAndWrap) {
  struct Case {
    int family, variant, wantFamily, wantVariant;
  } cases[] = {
      {1, 6, 2, 0}, {1, 0, 1, 1}, {24, 6, 1, 0}, {23, 6, 24, 0}, {2, 5, 2, 6}, {25, 6, 1, 0},
  };
  for (const Case& c : cases) {
    Fixture f(c.family, c.variant, 3, false);
    f.s.LoopAllPages = 1;
    f.nav.buclaTimer();
    EXPECT_EQ(f.s.CurrentTest.Family(), c.wantFamily) << c.family << "," << c.variant;
    EXPECT_EQ(f.s.CurrentTest.Variant(), c.wantVariant) << c.family << "," << c.variant;
    EXPECT_EQ(f.s.CurrentPage, 3) << "the slide show leaves the page alone";
    EXPECT_EQ(f.w.Last(),
              "test " + std::to_string(c.wantFamily) + "," + std::to_string(c.wantVariant));
  }
}

TEST(SlideShow, FullCycleIs168TicksAndNeverReachesFamily25) {
  Fixture f(1, 6, 0, false);
  f.s.LoopAllPages = 1;
  for (int i = 0; i < 168; ++i) {
    f.nav.buclaTimer();
    ASSERT_NE(f.s.CurrentTest.Family(), 25);
  }
  EXPECT_EQ(f.s.CurrentTest.Family(), 1);
  EXPECT_EQ(f.s.CurrentTest.Variant(), 6);
}

TEST(SlideShow, TickDoesNothingWhileLoopAllPagesIsOff) {
  Fixture off(4, 2, 0, true);
  off.s.LoopAllPages = 0;
  off.nav.buclaTimer();
  EXPECT_EQ(off.s.CurrentTest.Variant(), 2);
  EXPECT_TRUE(off.w.Log.empty());
  Fixture on(4, 2, 0, true);
  on.s.LoopAllPages = 2;  // any non-zero byte is on
  on.nav.buclaTimer();
  EXPECT_EQ(on.w.Last(), "test 4,3");
}

}  // namespace
}  // namespace pb
