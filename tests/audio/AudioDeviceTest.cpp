// The sound output: lazy opening, silence with one warning when there is no output, a
// clip that cannot be read, and the no-restart rule timed by the clip's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "WaveBytes.h"
#include "toolkit/base/Clock.h"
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

// SDL's disk output writes the stream to a file: the samples the speakers would get.
struct DiskOutput {
  std::string path = ::testing::TempDir() + "pixbrook-audio-test.raw";
  std::vector<std::string> warnings;
  AudioDevice device{{MonotonicMs, [this](const std::string& w) { warnings.push_back(w); }}};

  DiskOutput() {
    std::remove(path.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  }
  ~DiskOutput() { std::remove(path.c_str()); }

  std::vector<std::int16_t> Samples() const {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }
  // The stream once it holds `samples` samples past its first sound (or after 10 s).
  std::vector<std::int16_t> SamplesAfterSound(std::size_t samples) const {
    std::vector<std::int16_t> s;
    for (int i = 0; i < 1000; ++i) {
      s = Samples();
      auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
      if (first != s.end() && std::size_t(s.end() - first) >= samples) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return s;
  }
};

// The clip's samples as they would reach the output, from its frame 0 (which is silent).
std::vector<std::int16_t> RampSamples(int frames) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < frames; ++i) s.push_back(std::int16_t(i)), s.push_back(std::int16_t(-i));
  return s;
}

// Where the ramp's first sound (frame 1) lies in the stream, as the index of its frame 0.
std::size_t RampStart(const std::vector<std::int16_t>& s) {
  auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
  return first == s.end() ? s.size() : std::size_t(first - s.begin()) - 2;
}

TEST(AudioDevice, AClipReachesTheStreamSampleForSample) {
  DiskOutput out;
  auto ok = out.device.MakePlayer("ok", testing::MakeWave({}, 1457));
  ASSERT_EQ(ok->Play(), PlayResult::Started);
  const auto clip = RampSamples(1457);
  const auto s = out.SamplesAfterSound(clip.size() + 1024);
  const std::size_t at = RampStart(s);
  ASSERT_LE(at + clip.size() + 1024, s.size());
  EXPECT_TRUE(std::equal(clip.begin(), clip.end(), s.begin() + at));
  EXPECT_TRUE(std::all_of(s.begin() + at + clip.size(), s.end(), [](auto v) { return v == 0; }))
      << "played once";
  EXPECT_TRUE(out.warnings.empty());
}

// Two players overlap in the one stream: it holds their sum, each from its own start.
TEST(AudioDevice, OverlappingClipsAreMixedEachAtItsOwnPosition) {
  DiskOutput out;
  auto ok = out.device.MakePlayer("ok", testing::MakeWave({}, 1457));
  auto clic = out.device.MakePlayer("clic", testing::MakeWave({}, 704));
  ASSERT_EQ(ok->Play(), PlayResult::Started);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(clic->Play(), PlayResult::Started);
  const auto okSamples = RampSamples(1457), clicSamples = RampSamples(704);
  auto s = out.SamplesAfterSound(okSamples.size() + clicSamples.size() + 4096);
  const std::size_t at = RampStart(s);
  ASSERT_LE(at + okSamples.size(), s.size());
  for (std::size_t i = 0; i < okSamples.size(); ++i) s[at + i] -= okSamples[i];
  const std::size_t clicAt = RampStart(s);
  ASSERT_LE(clicAt + clicSamples.size(), s.size());
  EXPECT_GE(clicAt, at);
  EXPECT_TRUE(std::equal(clicSamples.begin(), clicSamples.end(), s.begin() + clicAt));
  for (std::size_t i = 0; i < clicSamples.size(); ++i) s[clicAt + i] = 0;
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](auto v) { return v == 0; }))
      << "nothing but the two clips";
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
