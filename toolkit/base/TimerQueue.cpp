// Timers driven from the main loop by one clock.
#include "toolkit/base/TimerQueue.h"

#include <algorithm>

#include "toolkit/base/Timer.h"

namespace pb {

// Timers register themselves here by plain pointer; the main loop asks how long it may wait, then
// has the due ones run.
TimerQueue::TimerQueue(ClockFunction clock) : clock_(std::move(clock)) {}

TimerQueue::~TimerQueue() {
  // Timers that outlive the queue must not call back into it from their destructors.
  for (Timer* t : timers_) t->queue_ = nullptr;
}

void TimerQueue::Add(Timer* timer) {
  timers_.push_back(timer);
  ++generation_;
}

void TimerQueue::Remove(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
  ++generation_;
}

void TimerQueue::RunDue() {
  std::int64_t now = Now();
  // Handlers may add or remove timers, which would invalidate iteration over timers_ itself.
  std::vector<Timer*> snapshot = timers_;
  std::uint64_t generation = generation_;
  for (Timer* t : snapshot) {
    // A handler may have destroyed a timer that is still in the snapshot.
    if (generation != generation_ && std::find(timers_.begin(), timers_.end(), t) == timers_.end())
      continue;
    if (!t->enabled_ || t->interval_ <= 0 || t->due_ > now) continue;
    // Set before the handler runs, since that may destroy the timer. With due 100 and interval 50,
    // now 120 gives 150, but now 260 gives 310.
    t->due_ += t->interval_;
    if (t->due_ <= now) t->due_ = now + t->interval_;
    if (t->OnTimer) t->OnTimer();
  }
}

std::int64_t TimerQueue::MsUntilNext() const {
  std::int64_t now = Now(), best = -1;
  for (const Timer* t : timers_) {
    if (!t->enabled_ || t->interval_ <= 0) continue;
    std::int64_t wait = std::max<std::int64_t>(0, t->due_ - now);
    if (best < 0 || wait < best) best = wait;
  }
  return best;
}

}  // namespace pb
