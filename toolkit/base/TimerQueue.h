// The set of timers the main loop drives from one monotonic clock, on the program's one thread.
#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/base/Clock.h"

namespace pb {

class Timer;

class TimerQueue {
 public:
  explicit TimerQueue(ClockFunction clock = MonotonicMs);
  ~TimerQueue();
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  std::int64_t Now() const { return clock_(); }

  // Runs the handler of every enabled timer whose time has come, each at most once, in the
  // order the timers were made. A late timer ticks once, not once per missed interval.
  void RunDue();
  // Milliseconds until the next enabled timer is due (0 when one is due now), or -1 when
  // no timer is enabled.
  std::int64_t MsUntilNext() const;

 private:
  friend class Timer;
  void Add(Timer* timer);
  void Remove(Timer* timer);

  ClockFunction clock_;
  std::vector<Timer*> timers_;
  std::uint64_t generation_ = 0;  // bumped whenever the set of timers changes
};

}  // namespace pb
