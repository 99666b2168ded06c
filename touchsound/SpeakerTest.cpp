// The speaker test's screen and sounds: the loudspeaker picture centred on black, then the
// left, right and centre clips on the sequence's ticks; and the confirmation sound.
#include "touchsound/TestPictures.h"
#include "touchsound/TouchSoundTests.h"

namespace pb {

namespace {
constexpr int kPictureWidth = 570, kPictureHeight = 130;
}  // namespace

void TouchSoundTests::SetUpSpeakerTest(Canvas& fond) {
  fond.Brush.Style = BrushStyle::Solid;
  fond.Brush.Color = clBlack;
  fond.FillRect({0, 0, s_.ScreenWidth, s_.ScreenHeight});
  Bitmap& picture = work_.EditPicture();
  picture.Resize(kPictureWidth, kPictureHeight);
  work_.SetStretch(true);
  work_.SetBounds((s_.ScreenWidth - kPictureWidth) / 2, (s_.ScreenHeight - kPictureHeight) / 2,
                  kPictureWidth, kPictureHeight);
  Canvas(picture).StretchDraw({0, 0, kPictureWidth, kPictureHeight}, SpeakerPicture());
  work_.Show();
  work_.BringToFront();
  speaker_.Start();
}

void TouchSoundTests::PlayConfirmation() {
  if (On(s_.SoundEffects)) (void)sounds_.ok.Play();
}

}  // namespace pb
