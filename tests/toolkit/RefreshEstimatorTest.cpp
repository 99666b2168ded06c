// The refresh estimate on a fake clock: presentation times on a display's refreshes with
// jitter, refreshes left out, and a busy machine.
#include "toolkit/frame/RefreshEstimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace pb {
namespace {

// Presents on the refreshes of a display at hz, each time a little late by up to jitterUs.
class FakeDisplay {
 public:
  FakeDisplay(double hz, double jitterUs) : periodUs_(1e6 / hz), jitter_(0, jitterUs) {}
  // Presents on the next refresh after skipping `missed` of them; returns the estimator's
  // report flag.
  bool Present(RefreshEstimator& e, int missed = 0) {
    refresh_ += 1 + missed;
    return e.Presented(std::llround(1e6 + refresh_ * periodUs_ + jitter_(random_)));
  }
  // The machine is busy for ms: the next present lands on the first refresh after it.
  bool PresentAfterStall(RefreshEstimator& e, double ms, int& missed) {
    missed = int(std::ceil(ms * 1000 / periodUs_)) - 1;
    return Present(e, missed);
  }

 private:
  double periodUs_;
  std::int64_t refresh_ = 0;
  std::mt19937 random_{21};
  std::uniform_real_distribution<double> jitter_;
};

TEST(RefreshEstimator, MeasuresUntilItHasEnoughIntervals) {
  RefreshEstimator e;
  FakeDisplay display(60, 300);
  for (int i = 0; i < RefreshEstimator::kMinimumIntervals; ++i) display.Present(e);
  EXPECT_FALSE(e.Converged());
  EXPECT_EQ(e.Hz(), 0);
  EXPECT_TRUE(display.Present(e));  // the 120th interval
  EXPECT_TRUE(e.Converged());
}

TEST(RefreshEstimator, FindsJitteredRatesAndCountsEveryMissedRefresh) {
  struct Case {
    double hz, jitterUs;
  } cases[] = {{60, 1000}, {144, 600}, {239.76, 400}, {59.951, 2000}, {165, 0}};
  for (const Case& c : cases) {
    RefreshEstimator e;
    FakeDisplay display(c.hz, c.jitterUs);
    display.Present(e);
    std::int64_t missed = 0;
    for (int i = 1; i <= 1000; ++i) {
      const int skip = i % 37 == 0 ? 1 : i % 101 == 0 ? 3 : 0;
      missed += skip;
      display.Present(e, skip);
    }
    ASSERT_TRUE(e.Converged()) << c.hz;
    EXPECT_NEAR(e.Hz(), c.hz, c.hz * 0.001) << c.hz;
    EXPECT_EQ(e.Dropped(), missed) << c.hz;
  }
}

TEST(RefreshEstimator, ABusyMachineIsMissedRefreshesNotANewRate) {
  for (double hz : {60.0, 144.0, 239.76}) {
    RefreshEstimator e;
    FakeDisplay display(hz, 500);
    for (int i = 0; i < 300; ++i) display.Present(e);
    ASSERT_TRUE(e.Converged());
    const std::int64_t before = e.Dropped();
    int missed = 0;
    EXPECT_FALSE(display.PresentAfterStall(e, 200, missed)) << hz;
    for (int i = 0; i < 300; ++i) EXPECT_FALSE(display.Present(e)) << hz << " frame " << i;
    EXPECT_NEAR(e.Hz(), hz, hz * 0.001);
    EXPECT_EQ(e.Dropped() - before, missed) << hz;
  }
}

TEST(RefreshEstimator, AFrameLateEveryThirdRefreshStillFindsTheRate) {
  RefreshEstimator e;
  FakeDisplay display(120, 300);
  // Two single refreshes, then one frame two refreshes late: a third of the intervals long.
  for (int i = 0; i < 600; ++i) display.Present(e, i % 3 == 2 ? 1 : 0);
  ASSERT_TRUE(e.Converged());
  EXPECT_NEAR(e.Hz(), 120, 0.12);
  EXPECT_EQ(e.Dropped(), 200);
}

TEST(RefreshEstimator, ReportsConvergenceOnceAndThenOnlyMovesBeyondATenthOfAPercent) {
  RefreshEstimator e;
  FakeDisplay sixty(60, 200);
  int reports = 0;
  for (int i = 0; i < 400; ++i) reports += sixty.Present(e);
  EXPECT_EQ(reports, 1);
  // The mode changes to 75 Hz: once the window holds mostly the new intervals, one report.
  std::int64_t start = 10'000'000;
  reports = 0;
  for (int i = 0; i < 400; ++i) reports += e.Presented(start + std::llround(i * 1e6 / 75));
  EXPECT_GE(reports, 1);
  EXPECT_NEAR(e.Hz(), 75, 0.075);
}

TEST(RefreshEstimator, IgnoresTimesThatDoNotAdvanceAndStartsAfreshOnReset) {
  RefreshEstimator e;
  FakeDisplay display(60, 0);
  for (int i = 0; i < 200; ++i) display.Present(e);
  EXPECT_FALSE(e.Presented(5));
  EXPECT_NEAR(e.Hz(), 60, 0.06);
  e.Reset();
  EXPECT_FALSE(e.Converged());
  EXPECT_EQ(e.Dropped(), 0);
}

}  // namespace
}  // namespace pb
