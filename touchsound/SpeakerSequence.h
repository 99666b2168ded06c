// The speaker test's sequence: the left, right and centre clips, one timer tick apart.
#pragma once
#include <cstdint>

#include "toolkit/base/Timer.h"
#include "toolkit/media/AudioPlayer.h"

namespace pb {

class SpeakerSequence {
 public:
  SpeakerSequence(TimerQueue& timers, AudioPlayer& sleft, AudioPlayer& sright,
                  AudioPlayer& scenter);

  // Plays the next clip on each tick, 1000 ms apart; disabled at start.
  Timer suna;
  // What the next tick does: 3 plays left, 2 right, 1 centre, 0 stops the timer.
  std::int32_t SpeakerStep = 0;

  // The set-up's last step. A sequence already running keeps its tick period and goes back
  // to the left clip; leaving the test does not stop it.
  void Start();
  void sunaTimer();

 private:
  AudioPlayer& sleft_;
  AudioPlayer& sright_;
  AudioPlayer& scenter_;
};

}  // namespace pb
