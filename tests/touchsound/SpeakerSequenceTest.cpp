// The speaker sequence on a fake clock: one clip a second, restarts, failures skipped.
#include <gtest/gtest.h>

#include "tests/support/FakePlayers.h"
#include "toolkit/base/TimerQueue.h"
#include "touchsound/SpeakerSequence.h"

namespace pb {
namespace {

using testing::FakeClips;
using testing::PlayLog;

struct Rig {
  std::int64_t now = 0;
  PlayLog log;
  TimerQueue timers{[this] { return now; }};
  FakeClips clips{now, log};
  SpeakerSequence speaker{timers, clips.sleft, clips.sright, clips.scenter};

  // Moves the clock to `until` in 10 ms steps, running due timers as the main loop does.
  void RunUntil(std::int64_t until) {
    while (now < until) {
      now += 10;
      timers.RunDue();
    }
  }
};

TEST(SpeakerSequence, LeftRightAndCentreOneSecondApartThenTheTimerStops) {
  Rig r;
  EXPECT_FALSE(r.speaker.suna.Enabled());
  r.speaker.Start();
  EXPECT_EQ(r.speaker.SpeakerStep, 3);
  r.RunUntil(3990);
  EXPECT_EQ(r.log, (PlayLog{{"sleft", 1000}, {"sright", 2000}, {"scenter", 3000}}));
  EXPECT_TRUE(r.speaker.suna.Enabled());
  r.RunUntil(4000);
  EXPECT_FALSE(r.speaker.suna.Enabled());
  r.RunUntil(9000);
  EXPECT_EQ(r.log.size(), 3u);
}

// The second start finds the timer running: its period stays and the next tick plays left.
TEST(SpeakerSequence, StartingAgainGoesBackToTheLeftClipOnTheRunningTicks) {
  struct Case {
    std::int64_t again;
    PlayLog expected;
  } cases[] = {
      {600, {{"sleft", 1000}, {"sright", 2000}, {"scenter", 3000}}},
      {1500, {{"sleft", 1000}, {"sleft", 2000}, {"sright", 3000}, {"scenter", 4000}}},
      {2500,
       {{"sleft", 1000}, {"sright", 2000}, {"sleft", 3000}, {"sright", 4000}, {"scenter", 5000}}},
  };
  for (const Case& c : cases) {
    Rig r;
    r.speaker.Start();
    r.RunUntil(c.again);
    r.speaker.Start();
    r.RunUntil(10000);
    EXPECT_EQ(r.log, c.expected) << "again at " << c.again;
    EXPECT_FALSE(r.speaker.suna.Enabled());
  }
}

TEST(SpeakerSequence, AClipThatCannotPlayIsSkipped) {
  for (PlayResult failure : {PlayResult::NoDevice, PlayResult::NoClip, PlayResult::DeviceError}) {
    Rig r;
    r.clips.sleft.Failure = failure;
    r.speaker.Start();
    r.RunUntil(5000);
    EXPECT_EQ(r.log, (PlayLog{{"sright", 2000}, {"scenter", 3000}}));
    EXPECT_FALSE(r.speaker.suna.Enabled());
  }
}

}  // namespace
}  // namespace pb
