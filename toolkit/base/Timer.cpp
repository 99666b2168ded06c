// A repeating timer on a timer queue.
#include "toolkit/base/Timer.h"

#include "toolkit/base/TimerQueue.h"

namespace pb {

// Each timer stays registered with its queue while both live and holds the due time the queue
// compares with its clock.
Timer::Timer(TimerQueue& queue) : queue_(&queue) { queue_->Add(this); }

Timer::~Timer() {
  if (queue_) queue_->Remove(this);
}

void Timer::Restart() {
  if (queue_) due_ = queue_->Now() + interval_;
}

void Timer::SetInterval(int ms) {
  // Setting the same interval again leaves a running count undisturbed.
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) Restart();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Restart();
}

}  // namespace pb
