// The program's five players, one per clip built into it: the click, the confirmation and
// the three speaker-test clips.
#pragma once
#include <memory>

#include "toolkit/AudioPlayer.h"

namespace pb {

struct SoundClips {
  explicit SoundClips(AudioOutput& output);

  std::unique_ptr<AudioPlayer> clic, ok, sleft, sright, scenter;
};

}  // namespace pb
