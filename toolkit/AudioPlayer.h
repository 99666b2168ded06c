// One sound clip that can be started: playback runs on its own and never blocks the caller.
#pragma once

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

}  // namespace pb
