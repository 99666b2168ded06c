// Family 25 set up on a bare form holding fond and work, composed like the window's screen.
#include "touchsound/TouchSoundRender.h"

#include "toolkit/frame/FrameBuilder.h"
#include "toolkit/ui/Compositor.h"
#include "toolkit/ui/Form.h"
#include "toolkit/ui/Image.h"
#include "touchsound/TouchSoundTests.h"

namespace pb {

namespace {

class SilentPlayer : public AudioPlayer {
 public:
  PlayResult Play() override { return PlayResult::NoDevice; }
  bool Playing() const override { return false; }
};

}  // namespace

Bitmap RenderTouchSoundTest(int variant, int width, int height) {
  ProgramState state;
  state.ScreenWidth = width;
  state.ScreenHeight = height;
  TimerQueue timers([] { return std::int64_t{0}; });
  SilentPlayer silent;
  Form form;
  form.SetColor(clBlack);
  form.SetBounds(0, 0, width, height);
  Image fond{&form};
  Image work{&form};
  fond.SetBounds(0, 0, width, height);
  work.Hide();
  QuietTouchHost host;  // a set-up touches none of it; a render has no bar or screen
  TouchSoundTests tests(state, work, host, timers, {silent, silent, silent, silent});
  Bitmap& picture = fond.NewPicture(width, height, clWhite);
  Canvas canvas(picture);
  tests.SetUp(canvas, variant);
  fond.Show();
  return ComposeScreen({&form}, width, height);
}

}  // namespace pb
