// The refresh estimate. The shortest intervals that come often enough are one refresh long:
// their median is the base period, however many frames missed a refresh (a frame late every
// other refresh makes the median interval one and a half refreshes, which a plain median would
// take for the period). Each frame is then numbered by the refreshes since the window's first,
// and the period is the slope of straight lines through (number, time), one per run of frames,
// sharing their slope. The lines average out the jitter of single intervals; a long interval of
// whole refreshes (missed refreshes, a busy machine) only advances the numbering, and one that
// is further from whole refreshes than the others' jitter starts a new line, instead of either
// bending the rate.
#include "toolkit/frame/RefreshEstimator.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace pb {

namespace {

// The refreshes an interval spans, at least one.
double Refreshes(double intervalUs, double periodUs) {
  return std::max(1.0, std::round(intervalUs / periodUs));
}

// Whether an interval is a whole number of refreshes, give or take a quarter of one.
bool Whole(double intervalUs, double periodUs) {
  return std::abs(intervalUs - Refreshes(intervalUs, periodUs) * periodUs) < periodUs / 4;
}

// Whether most intervals are whole numbers of refreshes of this period: a cluster of short
// intervals that the rest are not multiples of is no period.
bool Explains(const std::vector<double>& intervals, double periodUs) {
  const auto whole = std::count_if(intervals.begin(), intervals.end(),
                                   [&](double i) { return Whole(i, periodUs); });
  return 2 * std::size_t(whole) > intervals.size();
}

// The period from intervals sorted by length: the median of the shortest cluster of intervals
// within a quarter of a period of it that holds at least `enough` and explains the rest; 0 when
// there is none. A run of single refreshes lies within [3/4, 5/4] of the period, so a cluster
// starting at interval s reaches at most 5/3 s; its median is then the centre it is measured
// around once more.
double BasePeriod(const std::vector<double>& sorted, std::size_t enough) {
  auto within = [&](double centre) {
    return std::pair(std::lower_bound(sorted.begin(), sorted.end(), centre * 3 / 4),
                     std::lower_bound(sorted.begin(), sorted.end(), centre * 5 / 4));
  };
  auto end = sorted.begin();
  for (auto first = sorted.begin(); first != sorted.end(); ++first) {
    end = std::max(end, first);
    while (end != sorted.end() && *end < *first * 5 / 3) ++end;
    if (std::size_t(end - first) < enough) continue;
    double centre = first[(end - first) / 2];
    auto [low, high] = within(centre);
    for (int pass = 0; pass < 2 && high - low > 0; ++pass) {
      centre = low[(high - low) / 2];
      std::tie(low, high) = within(centre);
    }
    if (std::size_t(high - low) >= enough && Explains(sorted, centre)) return centre;
    // Not this cluster: the next candidate starts beyond it.
    first = std::max(first, high - 1);
  }
  return 0;
}

// How far from whole refreshes an interval may be and still continue a run: four standard
// deviations of the whole intervals' jitter (from their median absolute deviation), within
// [1/64, 1/4] of the period. A display's clock keeps its phase, so its jitter is symmetric and
// bounded; a compositor that waits for late frames adds delays beyond that spread, and each
// one then starts a new run instead of stretching the period.
double RunTolerance(const std::vector<double>& intervals, double periodUs) {
  std::vector<double> off;
  for (double i : intervals)
    if (Whole(i, periodUs)) off.push_back(i - Refreshes(i, periodUs) * periodUs);
  if (off.empty()) return periodUs / 4;
  auto mid = off.begin() + std::ptrdiff_t(off.size() / 2);
  std::nth_element(off.begin(), mid, off.end());
  const double centre = *mid;
  for (double& o : off) o = std::abs(o - centre);
  std::nth_element(off.begin(), mid, off.end());
  return std::clamp(4 * 1.4826 * *mid, periodUs / 64, periodUs / 4);
}

// A frame's refreshes since the window's first, its time and its run. A run ends at an interval
// beyond RunTolerance of whole refreshes: a compositor that repaints on its own timer after each
// late repaint starts a new phase there, and across it the count is unknown.
struct Sample {
  double Number, Time;
  std::size_t Run;
};

// Each run's mean number and time.
struct Centres {
  std::vector<double> Number, Time;
};

Centres RunCentres(const std::vector<Sample>& s) {
  const std::size_t runs = s.empty() ? 0 : s.back().Run + 1;
  Centres c{std::vector<double>(runs), std::vector<double>(runs)};
  std::vector<double> count(runs);
  for (const Sample& p : s) c.Number[p.Run] += p.Number, c.Time[p.Run] += p.Time, ++count[p.Run];
  for (std::size_t r = 0; r < runs; ++r)
    if (count[r] > 0) c.Number[r] /= count[r], c.Time[r] /= count[r];
  return c;
}

// Least-squares slope of time over number that all runs share, each run a line of its own;
// 0 when the points do not determine one.
double Slope(const std::vector<Sample>& s, const Centres& c) {
  double sxx = 0, sxy = 0;
  for (const Sample& p : s) {
    sxx += (p.Number - c.Number[p.Run]) * (p.Number - c.Number[p.Run]);
    sxy += (p.Number - c.Number[p.Run]) * (p.Time - c.Time[p.Run]);
  }
  return sxx > 0 ? sxy / sxx : 0;
}

// Frames far from their run's line (a present that returned late) are left out and the lines
// drawn again through the rest.
double RobustSlope(std::vector<Sample> s, double periodUs) {
  Centres c = RunCentres(s);
  const double slope = Slope(s, c);
  std::erase_if(s, [&](const Sample& p) {
    return std::abs(c.Time[p.Run] + (p.Number - c.Number[p.Run]) * slope - p.Time) > periodUs / 4;
  });
  c = RunCentres(s);
  const double again = Slope(s, c);
  return again > 0 ? again : slope;
}

}  // namespace

void RefreshEstimator::Reset() { *this = RefreshEstimator(); }

std::int64_t RefreshEstimator::Missed(double intervalUs, double periodUs) {
  return std::max<std::int64_t>(0, std::llround(intervalUs / periodUs) - 1);
}

bool RefreshEstimator::Presented(std::int64_t us) {
  if (!times_.empty() && us <= times_.back()) return false;
  if (!times_.empty() && Converged()) dropped_ += Missed(double(us - times_.back()), periodUs_);
  times_.push_back(us);
  if (times_.size() > std::size_t(kWindow) + 1) times_.pop_front();
  const bool wasConverged = Converged();
  Estimate();
  if (!wasConverged && Converged())
    for (std::size_t i = 1; i < times_.size(); ++i)
      dropped_ += Missed(double(times_[i] - times_[i - 1]), periodUs_);
  if (!Converged() || std::abs(periodUs_ - reportedUs_) <= reportedUs_ * 0.001) return false;
  reportedUs_ = periodUs_;
  return true;
}

void RefreshEstimator::Estimate() {
  if (times_.size() <= std::size_t(kMinimumIntervals)) return;
  std::vector<double> intervals;
  for (std::size_t i = 1; i < times_.size(); ++i)
    intervals.push_back(double(times_[i] - times_[i - 1]));
  std::vector<double> sorted = intervals;
  std::sort(sorted.begin(), sorted.end());
  const double base = BasePeriod(sorted, std::size_t(kMinimumSingles));
  if (base <= 0) return;
  const double tolerance = RunTolerance(intervals, base);
  std::vector<Sample> samples{{0, 0, 0}};
  double number = 0;
  std::size_t run = 0;
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    const double refreshes = Refreshes(intervals[i], base);
    if (std::abs(intervals[i] - refreshes * base) >= tolerance) ++run;
    number += refreshes;
    samples.push_back({number, double(times_[i + 1] - times_[0]), run});
  }
  const double slope = RobustSlope(std::move(samples), base);
  if (slope > 0) periodUs_ = slope;
}

}  // namespace pb
