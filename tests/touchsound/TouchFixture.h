// A touch test on a fake clock with a host that records what the bar, the sound and the
// screen were told; frames are written as lists of contacts in screen pixels.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "touchsound/TouchTests.h"

namespace pb {

struct RecordingHost : TouchHost {
  std::string title;
  std::vector<std::string> titles;
  Point readout{-1, -1};
  int readouts = 0, oks = 0, presents = 0, galleries = 0;
  TColor colour = 0;
  std::function<void()> onPresent;  // runs inside PresentNow, as a window message would

  void SetBarTitle(const std::string& text) override { titles.push_back(title = text); }
  void TouchReadout(int x, int y) override {
    readout = {x, y};
    ++readouts;
  }
  void PointerReadouts(int x, int y, TColor c) override {
    readout = {x, y};
    colour = c;
  }
  void PlayOk() override { ++oks; }
  void PresentNow() override {
    ++presents;
    if (onPresent) onPresent();
  }
  void ShowGallery() override { ++galleries; }
};

// One contact of a frame, at a screen pixel.
struct At {
  ContactState state;
  int x, y;
};

class TouchFixture : public ::testing::Test {
 protected:
  std::int64_t now = 0;
  TimerQueue timers{[this] { return now; }};
  ProgramState state;
  Image work;
  RecordingHost host;
  TouchTests tests{state, work, host, timers};

  TouchFixture() {
    state.ScreenWidth = 1024;
    state.ScreenHeight = 768;
    state.Device = {true, true};
  }

  // The set-up of a touch test on a fresh screen; returns the screen's fond.
  Bitmap Show(TouchSoundVariant test) {
    state.CurrentTest = TestId(TestId::kTouchSoundFamily, static_cast<int>(test));
    Bitmap fond(state.ScreenWidth, state.ScreenHeight, clWhite);
    Canvas canvas(fond);
    tests.SetUp(canvas, test);
    return fond;
  }

  // A frame of contacts (fingers numbered by position); returns whether it was consumed.
  bool Frame(std::initializer_list<At> contacts) {
    TouchFrame f;
    std::int64_t finger = 0;
    for (const At& a : contacts) f.Contacts.push_back({1, finger++, a.x * 100, a.y * 100, a.state});
    return tests.WMTouch(f);
  }

  void Wait(int ms) {
    now += ms;
    timers.RunDue();
  }

  const TouchState& T() const { return tests.State(); }
  bool Passed() const { return T().TouchTestPassed; }
  // A work pixel at a screen point.
  TColor WorkAt(int x, int y) const {
    return work.Picture().GetPixel(x - work.Left(), y - work.Top());
  }
};

using V = TouchSoundVariant;

constexpr auto D = ContactState::Down;
constexpr auto M = ContactState::Move;
constexpr auto U = ContactState::Up;

}  // namespace pb
