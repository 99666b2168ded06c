// Which family-25 test a variant sets up, and the confirmation chime of a passed touch test.
#include "touchsound/TouchSoundTests.h"

namespace pb {

TouchSoundTests::TouchSoundTests(ProgramState& state, Image& work, TouchHost& host,
                                 TimerQueue& timers, TestSounds sounds)
    : s_(state),
      work_(work),
      sounds_(sounds),
      speaker_(timers, sounds.sleft, sounds.sright, sounds.scenter),
      touch_(state, work, host, timers) {}

void TouchSoundTests::SetUp(Canvas& fond, int variant) {
  const TouchSoundVariant test = TouchSoundVariantOf(variant);
  if (IsTouchTest(test))
    touch_.SetUp(fond, test);
  else
    SetUpSpeakerTest(fond);
}

void TouchSoundTests::PlayConfirmation() {
  if (On(s_.SoundEffects)) (void)sounds_.ok.Play();
}

}  // namespace pb
