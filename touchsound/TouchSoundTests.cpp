// Which family-25 test a variant sets up. Until the touch tests are built each shows black.
#include "touchsound/TouchSoundTests.h"

namespace pb {

namespace {
constexpr int kSpeakerTestVariant = 6;
}  // namespace

TouchSoundTests::TouchSoundTests(ProgramState& state, Image& work, TimerQueue& timers,
                                 TestSounds sounds)
    : s_(state),
      work_(work),
      sounds_(sounds),
      speaker_(timers, sounds.sleft, sounds.sright, sounds.scenter) {}

void TouchSoundTests::SetUp(Canvas& fond, int variant) {
  if (variant == kSpeakerTestVariant)
    SetUpSpeakerTest(fond);
  else
    SetUpTouchTest(fond, variant);
}

void TouchSoundTests::SetUpTouchTest(Canvas& fond, int) { fond.Target().Fill(clBlack); }

}  // namespace pb
