// Tests as values: which pairs exist, the stepping order and its ends, the slide show's order,
// and the gallery page and row of each family.
#include "patterns/TestId.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

// Variant steps walk (2,0) .. (25,6) with the family turning at the variant wrap; the ends
// have no further step.
TEST(TestId, VariantAndFamilyStepsWalkTheOrderBetweenItsEnds) {
  TestId t;
  int seen = 1;
  while (!t.IsLast()) {
    std::optional<TestId> next = t.NextVariant();
    if (!next) next = t.WithVariant(0).NextFamily();
    ASSERT_TRUE(next);
    if (next->Variant() > 0) ASSERT_EQ(next->PreviousVariant(), t);
    t = *next;
    ++seen;
  }
  EXPECT_EQ(seen, 24 * 7);
  EXPECT_FALSE(t.NextVariant());
  EXPECT_FALSE(t.NextFamily());
  EXPECT_FALSE(TestId(2, 0).PreviousVariant());
  EXPECT_FALSE(TestId(2, 3).PreviousFamily());
  EXPECT_EQ(TestId(3, 4).NextFamily(), TestId(4, 4));
  EXPECT_EQ(TestId(24, 5).NextFamily(), TestId(25, 5));
}

TEST(TestId, SlideShowRunsFamiliesOneToTwentyFourRound) {
  EXPECT_EQ(TestId(1, 6).NextInSlideShow(), TestId(2, 0));
  EXPECT_EQ(TestId(24, 6).NextInSlideShow(), TestId(1, 0));
  EXPECT_EQ(TestId(9, 2).NextInSlideShow(), TestId(9, 3));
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
