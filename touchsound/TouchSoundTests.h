// Family 25 on the test screen: the six touch tests and the speaker test (TouchSoundVariant),
// each set up on fond's fresh canvas and the touch surface `work`.
#pragma once
#include "presentation/ProgramState.h"
#include "presentation/TouchSoundScreen.h"
#include "toolkit/base/TimerQueue.h"
#include "toolkit/ui/Image.h"
#include "touchsound/SpeakerSequence.h"
#include "touchsound/TestSounds.h"
#include "touchsound/TouchTests.h"

namespace pb {

class TouchSoundTests : public TouchSoundScreen {
 public:
  // The players and the timers outlive the tests; the host carries the touch tests' results
  // to the information bar.
  TouchSoundTests(ProgramState& state, Image& work, TouchHost& host, TimerQueue& timers,
                  TestSounds sounds);

  // Variant 0 to 6 of family 25.
  void SetUp(Canvas& fond, int variant) override;
  // Touch input in every screen; true when the touch surface consumed the frame.
  bool WMTouch(const TouchFrame& frame) { return touch_.WMTouch(frame); }
  TouchTests& Touch() { return touch_; }

  // The confirmation of a passed touch test, heard while sound effects are on.
  void PlayConfirmation();
  SpeakerSequence& Speaker() { return speaker_; }

 private:
  void SetUpSpeakerTest(Canvas& fond);

  ProgramState& s_;
  Image& work_;
  TestSounds sounds_;
  SpeakerSequence speaker_;
  TouchTests touch_;
};

}  // namespace pb
