// The players of the touch and speaker tests: the confirmation and the three speaker clips.
#pragma once
#include "toolkit/media/AudioPlayer.h"

namespace pb {

struct TestSounds {
  AudioPlayer& ok;
  AudioPlayer& sleft;
  AudioPlayer& sright;
  AudioPlayer& scenter;
};

}  // namespace pb
