// The refresh estimate. The median interval tells which intervals are one refresh long; each
// frame is then numbered by the refreshes since the window's first, and the period is the
// slope of a straight line through (number, time). The line averages out the jitter of single
// intervals, and a long interval (missed refreshes, a busy machine) only advances the numbering
// instead of bending the rate.
#include "toolkit/frame/RefreshEstimator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pb {

namespace {

double Median(std::vector<double> values) {
  auto mid = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

// An interval within a quarter of a period of the period itself is one refresh.
bool OneRefresh(double intervalUs, double periodUs) {
  return std::abs(intervalUs - periodUs) < periodUs / 4;
}

struct Sample {
  double Number, Time;
};

// Least-squares slope of time over number; 0 when the points do not determine one.
double Slope(const std::vector<Sample>& s) {
  double n = double(s.size()), sx = 0, sy = 0;
  for (const Sample& p : s) sx += p.Number, sy += p.Time;
  const double mx = sx / n, my = sy / n;
  double sxx = 0, sxy = 0;
  for (const Sample& p : s) {
    sxx += (p.Number - mx) * (p.Number - mx);
    sxy += (p.Number - mx) * (p.Time - my);
  }
  return sxx > 0 ? sxy / sxx : 0;
}

// Frames far from the line (a present that returned late) are left out and the line drawn
// again through the rest.
double RobustSlope(std::vector<Sample> s, double periodUs) {
  double slope = Slope(s);
  double mx = 0, my = 0;
  for (const Sample& p : s) mx += p.Number, my += p.Time;
  mx /= double(s.size()), my /= double(s.size());
  std::erase_if(s, [&](const Sample& p) {
    return std::abs(my + (p.Number - mx) * slope - p.Time) > periodUs / 4;
  });
  return s.size() > 1 ? Slope(s) : slope;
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
  const double median = Median(intervals);
  if (std::count_if(intervals.begin(), intervals.end(),
                    [&](double i) { return OneRefresh(i, median); }) < kMinimumIntervals)
    return;
  std::vector<Sample> samples{{0, 0}};
  double number = 0;
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    number += std::max(1.0, std::round(intervals[i] / median));
    samples.push_back({number, double(times_[i + 1] - times_[0])});
  }
  const double slope = RobustSlope(std::move(samples), median);
  if (slope > 0) periodUs_ = slope;
}

}  // namespace pb
