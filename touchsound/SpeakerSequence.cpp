// The speaker test's sequence on its timer.
#include "touchsound/SpeakerSequence.h"

namespace pb {

SpeakerSequence::SpeakerSequence(TimerQueue& timers, AudioPlayer& sleft, AudioPlayer& sright,
                                 AudioPlayer& scenter)
    : suna(timers), sleft_(sleft), sright_(sright), scenter_(scenter) {
  suna.SetInterval(1000);
  suna.OnTimer = [this] { sunaTimer(); };
}

void SpeakerSequence::Start() {
  SpeakerStep = 3;
  suna.SetEnabled(true);
}

// A clip that cannot play is skipped: the sequence goes on either way.
void SpeakerSequence::sunaTimer() {
  switch (SpeakerStep) {
    case 3:
      (void)sleft_.Play();
      SpeakerStep = 2;
      break;
    case 2:
      (void)sright_.Play();
      SpeakerStep = 1;
      break;
    case 1:
      (void)scenter_.Play();
      SpeakerStep = 0;
      break;
    default: suna.SetEnabled(false); break;
  }
}

}  // namespace pb
