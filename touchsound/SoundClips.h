// The program's five players, one per clip built into it: the click of the round buttons, the
// confirmation of a passed touch test and the three speaker-test clips.
#pragma once
#include <memory>

#include "toolkit/media/AudioPlayer.h"
#include "touchsound/ClickSound.h"
#include "touchsound/TestSounds.h"

namespace pb {

class SoundClips : public ClickSound {
 public:
  explicit SoundClips(AudioOutput& output);

  // Starts clic; a click that cannot play is silent.
  void PlayClick() override { (void)clic->Play(); }
  TestSounds ForTests() { return {*ok, *sleft, *sright, *scenter}; }

  std::unique_ptr<AudioPlayer> clic, ok, sleft, sright, scenter;
};

}  // namespace pb
