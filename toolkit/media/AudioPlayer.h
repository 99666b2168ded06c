// One sound clip that can be started: playback runs on its own and never blocks the caller;
// and the output that makes players from clips.
#pragma once
#include <memory>
#include <span>
#include <string>

namespace pb {

enum class PlayResult {
  Started,       // the clip plays from its beginning
  StillPlaying,  // the clip was still playing: nothing changed
  NoClip,        // the clip could not be loaded; this player stays silent
  NoDevice,      // no sound output could be opened
  DeviceError,   // the output refused the clip
};

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  // Starts the clip from its beginning and returns at once. While the clip still plays this
  // does nothing, so a clip is never restarted or doubled. Callers may ignore failures.
  virtual PlayResult Play() = 0;
  // Whether the clip started last is still playing.
  virtual bool Playing() const = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // A player of the WAVE bytes (copied). Bytes the output cannot play give a player that
  // stays silent (NoClip), and a warning naming it.
  virtual std::unique_ptr<AudioPlayer> MakePlayer(const std::string& name,
                                                  std::span<const unsigned char> wav) = 0;
};

}  // namespace pb
