// Players for the clips under assets/sounds/.
#include "touchsound/SoundClips.h"

#include "assets/Asset.h"

namespace pb {

namespace {
// Builds the players once, at construction, and SoundClips owns them. One name serves as both
// player name and asset path: "ok" reads sounds/ok.wav.
std::unique_ptr<AudioPlayer> Load(AudioOutput& output, const std::string& name) {
  return output.MakePlayer(name, Asset("sounds/" + name + ".wav"));
}
}  // namespace

SoundClips::SoundClips(AudioOutput& output)
    : clic(Load(output, "clic")),
      ok(Load(output, "ok")),
      sleft(Load(output, "sleft")),
      sright(Load(output, "sright")),
      scenter(Load(output, "scenter")) {}

}  // namespace pb
