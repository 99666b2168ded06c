// Headless set-up of a touch test, the surface composed over the black screen.
#include "touchsound/TouchRender.h"

#include "touchsound/TouchTests.h"

namespace pb {

namespace {

// A set-up touches none of these; a render has no bar, sound or screen.
struct QuietHost : TouchHost {
  void SetBarTitle(const std::string&) override {}
  void TouchReadout(int, int) override {}
  void PointerReadouts(int, int, TColor) override {}
  void PlayOk() override {}
  void PresentNow() override {}
  void ShowGallery() override {}
};

}  // namespace

Bitmap RenderTouchTest(int variant, int width, int height) {
  ProgramState state;
  state.CurrentTest = TestId(TestId::kTouchSoundFamily, variant);
  state.ScreenWidth = width;
  state.ScreenHeight = height;
  TimerQueue timers;
  Image work;
  QuietHost host;
  TouchTests tests(state, work, host, timers);
  Bitmap screen(width, height, clWhite);
  Canvas fond(screen);
  tests.SetUp(fond, variant);
  const Rect area = work.BoundsRect().Intersect(screen.Bounds());
  if (!area.Empty()) work.Paint(screen, {work.Left(), work.Top()}, area);
  return screen;
}

}  // namespace pb
