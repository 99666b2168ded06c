// The sound output of the Windows build, for now: silent. The SDL_mixer output of
// toolkit/sdl is not built for Windows; until sound goes through SDL's own audio device, every
// player reports that no output could be opened, and one warning says so on the first play.
#include "toolkit/media/AudioDevice.h"

#include <iostream>

namespace pb {

struct AudioDevice::Impl {
  Options options;
  bool warned = false;

  PlayResult Play() {
    if (!warned) {
      const std::string text = "no sound output, sounds are off: this build has none yet";
      if (options.Warn)
        options.Warn(text);
      else
        std::cerr << "pixbrook: " << text << "\n";
      warned = true;
    }
    return PlayResult::NoDevice;
  }
};

namespace {

class SilentPlayer : public AudioPlayer {
 public:
  explicit SilentPlayer(std::shared_ptr<AudioDevice::Impl> device) : device_(std::move(device)) {}
  PlayResult Play() override { return device_->Play(); }
  bool Playing() const override { return false; }

 private:
  std::shared_ptr<AudioDevice::Impl> device_;
};

}  // namespace

AudioDevice::AudioDevice() : AudioDevice(Options{}) {}

AudioDevice::AudioDevice(Options options) : impl_(std::make_shared<Impl>()) {
  impl_->options = std::move(options);
}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioPlayer> AudioDevice::MakePlayer(const std::string&,
                                                     std::span<const unsigned char>) {
  return std::make_unique<SilentPlayer>(impl_);
}

}  // namespace pb
