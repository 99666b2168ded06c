// The refresh estimate on a fake clock: presentation times on a display's refreshes with
// jitter, refreshes left out, and a busy machine.
#include "toolkit/frame/RefreshEstimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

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

// Frames one and two refreshes apart in repeating patterns, as many late as on time or more:
// the median interval is then two refreshes, and the mean one and a half (60 Hz read as 40).
TEST(RefreshEstimator, FramesMixingOneAndTwoRefreshGapsKeepTheShortestAsThePeriod) {
  struct Pattern {
    const char* name;
    std::vector<int> missed;  // refreshes skipped before each frame, repeated
  } patterns[] = {
      {"1,2", {0, 1}}, {"1,2,2", {0, 1, 1}}, {"1,1,2", {0, 0, 1}}, {"1,2,3", {0, 1, 2}}};
  for (double hz : {60.0, 144.0, 239.76}) {
    for (const Pattern& p : patterns) {
      RefreshEstimator e;
      FakeDisplay display(hz, 1e6 / hz / 20);
      display.Present(e);
      std::int64_t missed = 0;
      for (int i = 0; i < 600; ++i) {
        const int skip = p.missed[std::size_t(i) % p.missed.size()];
        missed += skip;
        display.Present(e, skip);
      }
      ASSERT_TRUE(e.Converged()) << hz << " Hz, gaps " << p.name;
      EXPECT_NEAR(e.Hz(), hz, hz * 0.001) << "gaps " << p.name;
      EXPECT_EQ(e.Dropped(), missed) << hz << " Hz, gaps " << p.name;
    }
  }
}

// A compositor without a display clock (one repainting a fixed time after its last repaint, as
// weston's X11 backend does) waits for a late frame and repaints when it comes: the delay, of
// any length, shifts every later refresh. The period is still the cycle between delays. When
// the compositor stops repainting for want of a frame, the late frame restarts it 1.2-1.6
// cycles after its last repaint, a gap that is no whole number of cycles.
TEST(RefreshEstimator, ACompositorThatWaitsForLateFramesIsMeasuredBetweenTheDelays) {
  struct Case {
    const char* name;
    double cycleUs, late;       // the cycle; how often a repaint is delayed
    double delayFrom, delayTo;  // the delay, in cycles
    double jitterUs, tolerance;
  } cases[] = {
      {"delays of any length", 20'000, 0.2, 0, 0.75, 100, 0.002},
      {"delays of any length, 60 Hz", 16'667, 0.2, 0, 0.9, 100, 0.002},
      {"restarts", 20'000, 0.07, 0.2, 0.6, 100, 0.001},
      {"restarts, 60 Hz, often", 16'667, 0.15, 0.2, 0.6, 250, 0.001},
      {"restarts, 144 Hz", 6'944, 0.1, 0.2, 0.6, 75, 0.001},
  };
  for (const Case& c : cases) {
    RefreshEstimator e;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-c.jitterUs, c.jitterUs),
        delay(c.delayFrom * c.cycleUs, c.delayTo * c.cycleUs);
    std::bernoulli_distribution late(c.late);
    double t = 1e6;
    for (int i = 0; i < 600; ++i) {
      t += c.cycleUs + (late(random) ? delay(random) : 0);
      e.Presented(std::llround(t + jitter(random)));
    }
    ASSERT_TRUE(e.Converged()) << c.name;
    EXPECT_NEAR(e.Hz(), 1e6 / c.cycleUs, 1e6 / c.cycleUs * c.tolerance) << c.name;
  }
}

// Every fifth present returns 0.6 of a period late: 0.4-period intervals, as many as make an
// estimate, that the others are no whole multiples of. They are not the period.
TEST(RefreshEstimator, PresentsReturningLateMakeNoFasterRate) {
  for (double hz : {60.0, 144.0}) {
    RefreshEstimator e;
    const double periodUs = 1e6 / hz;
    for (int i = 0; i < 600; ++i)
      e.Presented(std::llround(1e6 + i * periodUs + (i % 5 == 4 ? 0.6 * periodUs : 0)));
    ASSERT_TRUE(e.Converged()) << hz;
    EXPECT_NEAR(e.Hz(), hz, hz * 0.001);
  }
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
