// Tests as values: which pairs exist, the stepping order and its ends, the slide show's order,
// and the gallery page and row of each family.
#include "patterns/TestId.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace pb {
namespace {

TEST(TestId, OnlyFamiliesOneToTwentyFiveAndVariantsZeroToSixExist) {
  const std::pair<int, int> outside[] = {{0, 0}, {26, 0}, {-1, 3}, {2, -1}, {2, 7}, {25, 7}};
  for (auto [f, v] : outside) {
    EXPECT_FALSE(TestId::IsValid(f, v)) << f << "," << v;
    EXPECT_THROW(TestId(f, v), std::out_of_range) << f << "," << v;
  }
  for (auto [f, v] : {std::pair{1, 0}, {1, 6}, {2, 0}, {25, 6}}) EXPECT_NO_THROW(TestId(f, v));
  EXPECT_EQ(TestId(), TestId(2, 0));
}

// The stepping order, test by test: every variant of families 2..25, a family turning at the
// variant wrap, walked from either end; the ends have no further step.
TEST(TestId, VariantStepsWalkEveryTestOfFamiliesTwoToTwentyFiveInOrder) {
  std::vector<TestId> order;
  for (int f = 2; f <= 25; ++f)
    for (int v = 0; v <= 6; ++v) order.push_back(TestId(f, v));

  std::vector<TestId> forward{TestId()};
  while (!forward.back().IsLast()) {
    const TestId t = forward.back();
    std::optional<TestId> next = t.NextVariant();
    if (!next) next = t.WithVariant(0).NextFamily();
    ASSERT_TRUE(next) << t.Family() << "," << t.Variant();
    forward.push_back(*next);
  }
  EXPECT_EQ(forward, order);

  std::vector<TestId> backward{TestId(25, 6)};
  while (!backward.back().IsFirst()) {
    const TestId t = backward.back();
    std::optional<TestId> previous = t.PreviousVariant();
    if (!previous) previous = t.WithVariant(TestId::kLastVariant).PreviousFamily();
    ASSERT_TRUE(previous) << t.Family() << "," << t.Variant();
    backward.push_back(*previous);
  }
  EXPECT_EQ(std::vector<TestId>(backward.rbegin(), backward.rend()), order);

  EXPECT_FALSE(TestId(25, 6).NextVariant());
  EXPECT_FALSE(TestId(25, 6).NextFamily());
  EXPECT_FALSE(TestId(2, 0).PreviousVariant());
  EXPECT_FALSE(TestId(2, 3).PreviousFamily());
  EXPECT_EQ(TestId(3, 4).NextFamily(), TestId(4, 4));
  EXPECT_EQ(TestId(24, 5).NextFamily(), TestId(25, 5));
}

// From any test, families 1..24 in turn with all seven variants, then family 1 again; family
// 25 is left for family 1 and never reached.
TEST(TestId, SlideShowRunsFamiliesOneToTwentyFourRound) {
  const std::pair<TestId, TestId> steps[] = {
      {TestId(1, 6), TestId(2, 0)},   {TestId(1, 0), TestId(1, 1)}, {TestId(24, 6), TestId(1, 0)},
      {TestId(23, 6), TestId(24, 0)}, {TestId(2, 5), TestId(2, 6)}, {TestId(9, 2), TestId(9, 3)},
      {TestId(25, 6), TestId(1, 0)},
  };
  for (auto [from, to] : steps)
    EXPECT_EQ(from.NextInSlideShow(), to) << from.Family() << "," << from.Variant();

  // The round is (1,0) .. (24,6); (1,6) is its 7th test, so a whole round of ticks from there
  // visits every test once and comes back.
  TestId t(1, 6);
  for (int tick = 1; tick <= 24 * 7; ++tick) {
    t = t.NextInSlideShow();
    const int k = (6 + tick) % (24 * 7);
    ASSERT_EQ(t, TestId(1 + k / 7, k % 7)) << tick;
  }
  EXPECT_EQ(t, TestId(1, 6));
}

TEST(TestId, PageAndRowPlaceEachFamilyOnTheGallery) {
  for (int f = 2; f <= 25; ++f) {
    TestId t(f, 3);
    EXPECT_EQ(t.Page(), (f - 2) / 4) << f;
    EXPECT_EQ(t.Row(), (f - 2) % 4) << f;
    EXPECT_EQ(TestId::FamilyOnPage(t.Page(), t.Row()), f);
  }
  EXPECT_EQ(TestId(1, 0).Page(), 0);
  EXPECT_EQ(TestId(25, 6).Page(), 5);
}

}  // namespace
}  // namespace pb
