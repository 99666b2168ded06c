// Family 25 on the test screen: the six touch tests (variants 0 to 5) and the speaker test
// (variant 6), each set up on fond's fresh canvas and the touch surface `work`.
#pragma once
#include "presentation/ProgramState.h"
#include "presentation/TouchSoundScreen.h"
#include "toolkit/Image.h"

namespace pb {

class TouchSoundTests : public TouchSoundScreen {
 public:
  TouchSoundTests(ProgramState& state, Image& work) : s_(state), work_(work) {}

  void SetUp(Canvas& fond, int variant) override;

 private:
  void SetUpTouchTest(Canvas& fond, int variant);
  void SetUpSpeakerTest(Canvas& fond);

  ProgramState& s_;
  Image& work_;
};

}  // namespace pb
