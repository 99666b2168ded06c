// The click of the round buttons and the confirmation of a passed touch test, both heard
// only while the sound-effects setting is on.
#pragma once
#include <cstdint>

#include "toolkit/AudioPlayer.h"

namespace pb {

class SoundEffects {
 public:
  // setting: the sound-effects byte of the settings (on when not 0), read at every sound.
  SoundEffects(const std::uint8_t& setting, AudioPlayer& clic, AudioPlayer& ok)
      : setting_(setting), clic_(clic), ok_(ok) {}

  // Failures of the output are ignored: a sound never stops what it accompanies.
  void Click() {
    if (setting_) (void)clic_.Play();
  }
  void Confirm() {
    if (setting_) (void)ok_.Play();
  }

 private:
  const std::uint8_t& setting_;
  AudioPlayer& clic_;
  AudioPlayer& ok_;
};

}  // namespace pb
