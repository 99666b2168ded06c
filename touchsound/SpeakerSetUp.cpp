// The speaker test's set-up: the loudspeaker picture centred on black, then the left, right
// and centre clips on the sequence's ticks.
#include "touchsound/TestPictures.h"
#include "touchsound/TouchSoundTests.h"

namespace pb {

void TouchSoundTests::SetUpSpeakerTest(Canvas& fond) {
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = clBlack;
  fond.FillRect({0, 0, s_.ScreenWidth, s_.ScreenHeight});
  const Bitmap& speakers = SpeakerPicture();
  const int w = speakers.Width(), h = speakers.Height();
  Bitmap& picture = work_.EditPicture();
  picture.Resize(w, h);
  work_.SetStretch(true);
  work_.SetBounds((s_.ScreenWidth - w) / 2, (s_.ScreenHeight - h) / 2, w, h);
  Canvas(picture).StretchDraw({0, 0, w, h}, speakers);
  work_.Show();
  work_.BringToFront();
  speaker_.Start();
}

}  // namespace pb
