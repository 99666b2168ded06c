// The program's players: each made from the built-in clip of its name, the click from clic.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/Asset.h"
#include "tests/support/FakePlayers.h"
#include "touchsound/SoundClips.h"

namespace pb {
namespace {

using testing::FakePlayer;
using testing::PlayLog;

// Makes fake players and remembers the bytes each was made from.
struct RecordingOutput : AudioOutput {
  std::int64_t now = 0;
  PlayLog log;
  std::map<std::string, std::size_t> sizes;
  std::unique_ptr<AudioPlayer> MakePlayer(const std::string& name,
                                          std::span<const unsigned char> wav) override {
    sizes[name] = wav.size();
    return std::make_unique<FakePlayer>(name, 10, now, log);
  }
};

TEST(SoundClips, EachPlayerPlaysTheBuiltInClipOfItsName) {
  RecordingOutput output;
  SoundClips clips(output);
  ASSERT_EQ(output.sizes.size(), 5u);
  for (const char* name : {"clic", "ok", "sleft", "sright", "scenter"}) {
    const auto bytes = Asset(std::string("sounds/") + name + ".wav");
    EXPECT_GT(bytes.size(), 44u) << name;
    EXPECT_EQ(output.sizes[name], bytes.size()) << name;
  }
  clips.PlayClick();
  TestSounds t = clips.ForTests();
  for (AudioPlayer* p : {&t.ok, &t.sleft, &t.sright, &t.scenter}) (void)p->Play();
  EXPECT_EQ(output.log,
            (PlayLog{{"clic", 0}, {"ok", 0}, {"sleft", 0}, {"sright", 0}, {"scenter", 0}}));
}

}  // namespace
}  // namespace pb
