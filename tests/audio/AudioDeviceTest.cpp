// The SDL_mixer output: lazy opening, silence with one warning when there is no output, a
// clip that cannot be read, and the no-restart rule timed by the clip's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "WaveBytes.h"
#include "toolkit/media/AudioDevice.h"

namespace pb {
namespace {

struct Output {
  std::int64_t now = 5000;
  std::vector<std::string> warnings;
  AudioDevice device;

  explicit Output(const char* driver)
      : device({[this] { return now; }, [this](const std::string& w) { warnings.push_back(w); }}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
};

// A clip of the given length; 704 frames last 31.9 ms, like the click.
testing::Bytes Clip(int frames = 704) { return testing::MakeWave({}, frames); }

TEST(AudioDevice, WithoutAnOutputEveryPlayIsSilentAndOneWarningSaysSo) {
  Output out("no-such-driver");
  auto clic = out.device.MakePlayer("clic", Clip());
  auto ok = out.device.MakePlayer("ok", Clip(1457));
  EXPECT_TRUE(out.warnings.empty());  // nothing opens before the first play
  EXPECT_EQ(clic->Play(), PlayResult::NoDevice);
  EXPECT_EQ(ok->Play(), PlayResult::NoDevice);
  EXPECT_EQ(clic->Play(), PlayResult::NoDevice);
  EXPECT_FALSE(clic->Playing());
  ASSERT_EQ(out.warnings.size(), 1u);
  EXPECT_NE(out.warnings[0].find("no sound output"), std::string::npos);
}

// SDL's reason names the driver asked for; its control characters are not passed on.
TEST(AudioDevice, TheDriversNameIsShownMadePrintable) {
  for (bool ownWarn : {true, false}) {
    Output out("none\x1B]2;x\x07\n\u009B");
    ::testing::internal::CaptureStderr();
    if (ownWarn) {
      out.device.MakePlayer("clic", Clip())->Play();
    } else {
      AudioDevice device;
      device.MakePlayer("clic", Clip())->Play();
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    if (ownWarn) err = out.warnings.empty() ? "" : out.warnings[0] + "\n";
    EXPECT_NE(err.find("no sound output"), std::string::npos) << err;
    EXPECT_EQ(err.find_first_of("\x1B\x07"), std::string::npos) << err;
    EXPECT_EQ(err.find("\u009B"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(AudioDevice, WarningsGoToStandardErrorOneLineEach) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    AudioDevice device;
    auto bad = device.MakePlayer("ok", {});
    auto clic = device.MakePlayer("clic", Clip());
    for (int i = 0; i < 3; ++i) clic->Play(), bad->Play();
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("sound ok cannot be played"), std::string::npos) << err;
}

// ALSA's own complaints about a missing card stay off standard error; the warning says it.
TEST(AudioDevice, AlsaWithoutAUsableCardGivesOnlyTheOneLine) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::Bytes silence = Clip();
  std::fill(silence.begin() + 44, silence.end(), 0);  // on a machine with a card: inaudible
  ::testing::internal::CaptureStderr();
  PlayResult result;
  {
    AudioDevice device;
    result = device.MakePlayer("clic", silence)->Play();
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  if (result == PlayResult::Started) {
    EXPECT_EQ(err, "");
  } else {
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("pixbrook: no sound output", 0), 0u) << err;
  }
}

TEST(AudioDevice, AClipThatCannotBeReadIsSilentAndTheOthersPlay) {
  Output out("dummy");
  const unsigned char junk[] = "RIFF....WAVEjunk";
  auto bad = out.device.MakePlayer("sleft", std::span(junk, sizeof junk));
  auto missing = out.device.MakePlayer("sright", {});
  auto good = out.device.MakePlayer("scenter", Clip());
  ASSERT_EQ(out.warnings.size(), 2u);
  EXPECT_NE(out.warnings[0].find("sleft"), std::string::npos);
  EXPECT_NE(out.warnings[1].find("sright"), std::string::npos);
  EXPECT_EQ(bad->Play(), PlayResult::NoClip);
  EXPECT_EQ(missing->Play(), PlayResult::NoClip);
  EXPECT_EQ(good->Play(), PlayResult::Started);
  EXPECT_EQ(out.warnings.size(), 2u);
}

// The click is 704 frames, 31.9 ms: a second press within that time changes nothing.
TEST(AudioDevice, APlayingClipIsNeitherRestartedNorDoubledUntilItEnds) {
  Output out("dummy");
  auto clic = out.device.MakePlayer("clic", Clip());
  auto ok = out.device.MakePlayer("ok", Clip(1457));
  ASSERT_EQ(clic->Play(), PlayResult::Started);
  EXPECT_EQ(ok->Play(), PlayResult::Started);  // its own channel: the two overlap
  out.now += 31;
  EXPECT_TRUE(clic->Playing());
  EXPECT_EQ(clic->Play(), PlayResult::StillPlaying);
  out.now += 1;
  EXPECT_FALSE(clic->Playing());
  EXPECT_EQ(clic->Play(), PlayResult::Started);
  EXPECT_TRUE(out.warnings.empty());
}

TEST(AudioDevice, PlayersMayOutliveTheDevice) {
  std::unique_ptr<AudioPlayer> clic;
  {
    Output out("dummy");
    clic = out.device.MakePlayer("clic", Clip());
    ASSERT_EQ(clic->Play(), PlayResult::Started);
  }
  clic.reset();  // frees its clip with the output still open, then closes the output
}

}  // namespace
}  // namespace pb
