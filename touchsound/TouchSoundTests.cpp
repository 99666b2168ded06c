// Which family-25 test a variant sets up: a touch test or the speaker test.
#include "touchsound/TouchSoundTests.h"

namespace pb {

namespace {
constexpr int kSpeakerTestVariant = 6;
}  // namespace

TouchSoundTests::TouchSoundTests(ProgramState& state, Image& work, TouchHost& host,
                                 TimerQueue& timers, TestSounds sounds)
    : s_(state),
      work_(work),
      sounds_(sounds),
      speaker_(timers, sounds.sleft, sounds.sright, sounds.scenter),
      touch_(state, work, host, timers) {}

void TouchSoundTests::SetUp(Canvas& fond, int variant) {
  if (variant == kSpeakerTestVariant)
    SetUpSpeakerTest(fond);
  else
    SetUpTouchTest(fond, variant);
}

void TouchSoundTests::SetUpTouchTest(Canvas& fond, int variant) { touch_.SetUp(fond, variant); }

}  // namespace pb
