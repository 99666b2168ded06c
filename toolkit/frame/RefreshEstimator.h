// Turns the times at which frames reached the display into the display's refresh rate and a
// count of refreshes that went by without a new frame. Fed one time per presented frame while
// frames are presented back to back in step with the display.
#pragma once
#include <cstdint>
#include <deque>

namespace pb {

class RefreshEstimator {
 public:
  // At least this many intervals make an estimate, kMinimumSingles of them one refresh long
  // (however many frames missed refreshes); the last kWindow intervals are kept.
  static constexpr int kMinimumIntervals = 120;
  static constexpr int kMinimumSingles = 40;
  static constexpr int kWindow = 240;

  // A frame reached the display at this time (microseconds on a monotonic clock). Returns
  // true when the estimate has just converged or has moved by more than 0.1% since it was
  // last reported this way: the moments worth a log line.
  bool Presented(std::int64_t us);
  // Forgets everything (frames stopped; the next one starts a new run).
  void Reset();

  bool Converged() const { return periodUs_ > 0; }
  // Refreshes per second; 0 while measuring.
  double Hz() const { return periodUs_ > 0 ? 1e6 / periodUs_ : 0; }
  // Refreshes that passed without a new frame since the estimate converged, those within the
  // intervals it was first made from included.
  std::int64_t Dropped() const { return dropped_; }

 private:
  void Estimate();
  // Refreshes that an interval spans beyond the first, judged against the period.
  static std::int64_t Missed(double intervalUs, double periodUs);

  std::deque<std::int64_t> times_;  // the last kWindow + 1 presentation times
  double periodUs_ = 0;
  double reportedUs_ = 0;
  std::int64_t dropped_ = 0;
};

}  // namespace pb
