// Timers on a fake clock: first tick, cadence, late ticks, restarts and changes in handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/base/Timer.h"
#include "toolkit/base/TimerQueue.h"

namespace pb {
namespace {

// Time moves only when a test sets now, so no test sleeps. The queue reads now through a captured
// this, so a Clock must stay where it was built. Changing now fires nothing by itself; ticks come
// from RunDue, and RunAt pairs both steps and records when each tick ran.
struct Clock {
  std::int64_t now = 1000;
  TimerQueue queue{[this] { return now; }};
  // Advances to each given time and runs what is due there; returns the times of ticks.
  std::vector<std::int64_t> RunAt(std::initializer_list<std::int64_t> times, Timer& t) {
    std::vector<std::int64_t> ticks;
    t.OnTimer = [&] { ticks.push_back(now); };
    for (auto at : times) {
      now = at;
      queue.RunDue();
    }
    return ticks;
  }
};

using Times = std::vector<std::int64_t>;

TEST(Timer, TicksEveryIntervalFromWhenItWasEnabled) {
  Clock c;
  Timer t(c.queue);
  t.SetInterval(40);
  t.SetEnabled(true);
  EXPECT_EQ(c.RunAt({1039, 1040, 1041, 1079, 1080, 1130}, t), (Times{1040, 1080, 1130}));
  // The tick due at 1120 ran at 1130, yet the next is counted from 1120.
  EXPECT_EQ(t.DueAt(), 1160);  // stays on the 40 ms grid after a late tick
}

TEST(Timer, LateTimerTicksOnceAndStartsAgainFromThen) {
  Clock c;
  Timer t(c.queue);
  t.SetInterval(100);
  t.SetEnabled(true);
  // The ticks due from 1100 to 1500 were missed; the run at 1550 gives one for them all, and the
  // next comes a full interval later.
  EXPECT_EQ(c.RunAt({1550, 1599, 1650}, t), (Times{1550, 1650}));
}

TEST(Timer, DisabledOrZeroIntervalTimersNeverTick) {
  Clock c;
  Timer off(c.queue), zero(c.queue);
  zero.SetInterval(0);
  zero.SetEnabled(true);
  EXPECT_EQ(c.RunAt({5000}, off), Times{});
  EXPECT_EQ(c.RunAt({9000}, zero), Times{});
  // -1 means nothing is waiting: an enabled timer with interval 0 does not count.
  EXPECT_EQ(c.queue.MsUntilNext(), -1);
}

TEST(Timer, EnablingAnEnabledTimerKeepsItsCount) {
  Clock c;
  Timer t(c.queue);
  t.SetInterval(3000);
  t.SetEnabled(true);
  c.now = 2500;
  // Still due at 1000 + 3000; switching off and on counts afresh from 2500, and so does a new
  // interval.
  t.SetEnabled(true);
  EXPECT_EQ(t.DueAt(), 4000);
  t.SetEnabled(false);
  t.SetEnabled(true);
  EXPECT_EQ(t.DueAt(), 5500);
  t.SetInterval(100);
  EXPECT_EQ(t.DueAt(), 2600);
}

TEST(Timer, WaitUntilNextTickIsTheNearestEnabledTimer) {
  Clock c;
  Timer slow(c.queue), fast(c.queue);
  slow.SetInterval(3000);
  slow.SetEnabled(true);
  fast.SetInterval(40);
  fast.SetEnabled(true);
  EXPECT_EQ(c.queue.MsUntilNext(), 40);
  c.now = 1030;
  EXPECT_EQ(c.queue.MsUntilNext(), 10);
  c.now = 1090;
  // Due at 1040 and now 50 ms late: the wait stops at 0, since a negative one could be taken for
  // the idle -1.
  EXPECT_EQ(c.queue.MsUntilNext(), 0);
  fast.SetEnabled(false);
  EXPECT_EQ(c.queue.MsUntilNext(), 2910);
}

TEST(Timer, HandlersMayStopThemselvesAndDestroyOtherTimers) {
  Clock c;
  std::vector<std::string> log;
  Timer first(c.queue);
  auto second = std::make_unique<Timer>(c.queue);
  Timer third(c.queue);
  for (Timer* t : {&first, second.get(), &third}) {
    t->SetInterval(10);
    t->SetEnabled(true);
  }
  first.OnTimer = [&] {
    log.push_back("first");
    first.SetEnabled(false);
    // second is due in this same pass, so the queue must drop it midway and still reach third.
    second.reset();
  };
  third.OnTimer = [&] { log.push_back("third"); };
  c.now = 1010;
  c.queue.RunDue();
  c.now = 1020;
  c.queue.RunDue();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "third"}));
}

TEST(Timer, TimersOutlivingTheirQueueAreHarmless) {
  auto queue = std::make_unique<TimerQueue>([] { return std::int64_t(0); });
  Timer t(*queue);
  queue.reset();
  t.SetEnabled(true);
  t.SetInterval(5);
  EXPECT_TRUE(t.Enabled());
}

}  // namespace
}  // namespace pb
