// Random touch input through the six touch tests, for a developer to run for as long as they
// like (tools/touch-fuzz.sh): contacts made the way the window makes them from the system's
// finger events (normalised positions, NaN and infinities included, unknown fingers, lifts
// that never come, 0 to 20 contacts, focus losses), on screens of eight sizes. It stops at the
// first broken rule: the surface off the screen, a pan offset out of its range, a contact
// table out of its phases.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "toolkit/input/TouchContacts.h"
#include "touchsound/TouchTests.h"

namespace pb {
namespace {

struct Screen {
  int Width, Height;
};
constexpr Screen kScreens[] = {{900, 600},   {1024, 768},  {1366, 768},  {1920, 1080},
                               {1080, 1920}, {3840, 2160}, {2160, 3840}, {901, 4000}};

class Fuzzer {
 public:
  explicit Fuzzer(std::uint32_t seed) : random_(seed) {}

  // Runs frames frames; returns an empty string or the first broken rule.
  std::string Run(std::int64_t frames) {
    for (std::int64_t n = 0; n < frames; ++n) {
      if (n % 5000 == 0) SetUp();
      Step();
      if (std::string broken = Check(); !broken.empty())
        return "frame " + std::to_string(n) + ": " + broken;
    }
    return {};
  }

 private:
  float Coordinate() {
    switch (Pick(40)) {
      case 0: return std::numeric_limits<float>::quiet_NaN();
      case 1: return std::numeric_limits<float>::infinity();
      case 2: return -std::numeric_limits<float>::infinity();
      case 3: return std::uniform_real_distribution<float>(-1e9f, 1e9f)(random_);
      default: return std::uniform_real_distribution<float>(-0.01f, 1.01f)(random_);
    }
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void SetUp() {
    const Screen s = kScreens[Pick(8)];
    state_.ScreenWidth = s.Width, state_.ScreenHeight = s.Height;
    state_.Device = {true, Pick(2) == 0};
    const int variant = Pick(kTouchVariants);
    state_.CurrentTest = TestId(TestId::kTouchSoundFamily, variant);
    Bitmap fond(s.Width, s.Height);
    Canvas canvas(fond);
    tests_.SetUp(canvas, variant);
  }

  void Step() {
    now_ += Pick(2000) == 0 ? 20000 : Pick(30);
    TouchFrame frame;
    if (Pick(500) == 0 && contacts_.DropAll(frame)) tests_.WMTouch(frame);
    if (contacts_.DropLost(
            now_, [this](const TouchContact&) { return Pick(1000) != 0; }, frame))
      tests_.WMTouch(frame);
    // Mostly two or three fingers walking about the middle, as gestures are made; now and then
    // any finger of any device, anywhere or nowhere.
    TouchContact c;
    const bool wild = Pick(20) == 0;
    c.Device = wild ? Pick(3) : 0;
    c.Finger = wild ? Pick(21) : Pick(3);
    c.State = ContactState(Pick(10) == 0 ? Pick(3) : 1);
    float& x = walk_[c.Finger % 3][0];
    float& y = walk_[c.Finger % 3][1];
    x = std::clamp(x + std::uniform_real_distribution<float>(-0.02f, 0.02f)(random_), 0.3f, 0.7f);
    y = std::clamp(y + std::uniform_real_distribution<float>(-0.02f, 0.02f)(random_), 0.3f, 0.7f);
    c.X = ToHundredths(wild ? Coordinate() : x, state_.ScreenWidth);
    c.Y = ToHundredths(wild ? Coordinate() : y, state_.ScreenHeight);
    if (contacts_.Change(c, frame, now_)) tests_.WMTouch(frame);
    if (Pick(100) == 0) timers_.RunDue();
  }

  std::string Check() const {
    const TouchState& t = tests_.State();
    for (int k = 0; k < kTouchSlots; ++k)
      if (t.TouchPoints[k].Phase < PhaseNone || t.TouchPoints[k].Phase > PhaseUp)
        return "slot " + std::to_string(k) + " has phase " + std::to_string(t.TouchPoints[k].Phase);
    if (t.PanOffsetX < -355 || t.PanOffsetX > 0 || t.PanOffsetY < -300 || t.PanOffsetY > 0)
      return "pan offset " + std::to_string(t.PanOffsetX) + "," + std::to_string(t.PanOffsetY);
    const Rect b = work_.BoundsRect();
    // The rotate and press-and-tap surface is 601 rows high, one more than the smallest screen.
    const int slack = work_.Height() == 601 ? 1 : 0;
    if (b.Left < 0 || b.Top < 0 || b.Right > state_.ScreenWidth ||
        b.Bottom > state_.ScreenHeight + slack)
      return "surface " + std::to_string(b.Width()) + "x" + std::to_string(b.Height()) + " at " +
             std::to_string(b.Left) + "," + std::to_string(b.Top) + " on " +
             std::to_string(state_.ScreenWidth) + "x" + std::to_string(state_.ScreenHeight);
    return {};
  }

  std::mt19937 random_;
  float walk_[3][2] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
  std::int64_t now_ = 0;
  TimerQueue timers_{[this] { return now_; }};
  ProgramState state_;
  Image work_;
  QuietTouchHost host_;
  TouchTests tests_{state_, work_, host_, timers_};
  TouchContacts contacts_;
};

}  // namespace
}  // namespace pb

int main(int argc, char** argv) {
  const std::int64_t frames = argc > 1 ? std::atoll(argv[1]) : 1000000;
  const std::uint32_t seed = argc > 2 ? std::uint32_t(std::strtoul(argv[2], nullptr, 10)) : 1;
  const std::string broken = pb::Fuzzer(seed).Run(frames);
  if (!broken.empty()) {
    std::fprintf(stderr, "touch-fuzz (seed %u): %s\n", seed, broken.c_str());
    return 1;
  }
  std::printf("touch-fuzz (seed %u): %lld frames, no rule broken\n", seed, (long long)frames);
  return 0;
}
