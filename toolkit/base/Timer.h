// A timer that calls OnTimer every Interval milliseconds while enabled.
#pragma once
#include <cstdint>
#include <functional>

namespace pb {

class TimerQueue;

class Timer {
 public:
  // Starts disabled, with an interval of 1000 ms.
  explicit Timer(TimerQueue& queue);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  // A new interval restarts the count of an enabled timer; 0 stops the ticks.
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  // Enabling starts the count from now; enabling an enabled timer changes nothing.
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

  // When the next tick is due, on the queue's clock (meaningful while enabled).
  std::int64_t DueAt() const { return due_; }

 private:
  friend class TimerQueue;
  void Restart();

  TimerQueue* queue_;
  int interval_ = 1000;
  bool enabled_ = false;
  std::int64_t due_ = 0;
};

}  // namespace pb
