// The sound output: players for clips held in memory, mixed into one stream, each at its own
// position so clips can overlap. The output opens on the first play; when it cannot, every player
// stays silent, the program goes on, and one warning says so.
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "toolkit/base/Clock.h"
#include "toolkit/media/AudioPlayer.h"

namespace pb {

class AudioDevice : public AudioOutput {
 public:
  struct Options {
    ClockFunction Clock = MonotonicMs;             // decides when a clip has ended
    std::function<void(const std::string&)> Warn;  // empty: one line on standard error
  };
  AudioDevice();
  explicit AudioDevice(Options options);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  std::unique_ptr<AudioPlayer> MakePlayer(const std::string& name,
                                          std::span<const unsigned char> wav) override;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;  // shared with the players, so either may go first
};

}  // namespace pb
