// Which family-25 test a variant sets up. Until the tests are built each shows black.
#include "touchsound/TouchSoundTests.h"

namespace pb {

namespace {
constexpr int kSpeakerTestVariant = 6;
}  // namespace

void TouchSoundTests::SetUp(Canvas& fond, int variant) {
  if (variant == kSpeakerTestVariant)
    SetUpSpeakerTest(fond);
  else
    SetUpTouchTest(fond, variant);
}

void TouchSoundTests::SetUpTouchTest(Canvas& fond, int) { fond.Target().Fill(clBlack); }

void TouchSoundTests::SetUpSpeakerTest(Canvas& fond) { fond.Target().Fill(clBlack); }

}  // namespace pb
