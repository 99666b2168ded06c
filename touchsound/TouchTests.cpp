// The touch handler, the pass, and the pointer handlers of the touch surface.
#include "touchsound/TouchTests.h"

namespace pb {

TouchTests::TouchTests(ProgramState& state, Image& work, TouchHost& host, TimerQueue& timers)
    : s_(state), work_(work), host_(host), passTimer_(timers) {
  work_.SetPicture(Bitmap(kFirstSurfaceSide, kFirstSurfaceSide, kFirstSurfaceColour));
  passTimer_.OnTimer = [this] {
    passTimer_.SetEnabled(false);
    const bool stillRuns = passSetUp_ == setUps_ && s_.CurrentTest == passTest_ && work_.Showing();
    if (stillRuns && !t_.TouchTestPassed) PassTouchTest();
  };
}

bool TouchTests::InsideWork(int x, int y) const {
  if (!work_.Showing()) return false;
  Rect r = work_.ScreenRect();
  return x - r.Left > 0 && x - r.Left < r.Width() && y - r.Top > 0 && y - r.Top < r.Height();
}

// A frame that arrives while a step runs waits for it; the step never runs inside itself.
bool TouchTests::WMTouch(const TouchFrame& frame) {
  bool handled = false;
  for (const TouchContact& c : frame.Contacts) handled |= InsideWork(c.X / 100, c.Y / 100);
  queued_.push_back(frame);
  if (stepping_) return handled;
  stepping_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{stepping_};
  while (!queued_.empty()) {
    TouchFrame next = std::move(queued_.front());
    queued_.pop_front();
    Record(next);
    TouchTestStep();
  }
  return handled;
}

namespace {

TouchPhase PhaseOf(ContactState state) {
  switch (state) {
    case ContactState::Down: return TouchPhase::Down;
    case ContactState::Move: return TouchPhase::Move;
    case ContactState::Up: return TouchPhase::Up;
  }
  return TouchPhase::None;
}

}  // namespace

void TouchTests::Record(const TouchFrame& frame) {
  t_.PreviousTouchPoints = t_.TouchPoints;
  t_.TouchPoints = {};
  for (std::size_t i = 0; i < frame.Contacts.size(); ++i) {
    const TouchContact& c = frame.Contacts[i];
    const int x = c.X / 100, y = c.Y / 100;  // truncated toward zero
    host_.TouchReadout(x, y);
    if (i >= kTouchSlots) continue;  // a sixth contact is not stored
    t_.TouchPoints[i].X = x;
    t_.TouchPoints[i].Y = y;
    if (InsideWork(x, y)) t_.TouchPoints[i].Phase = PhaseOf(c.State);
  }
}

void TouchTests::PassTouchTest() {
  if (On(s_.SoundEffects)) host_.PlayOk();
  host_.SetBarTitle("Test passed!");
  t_.TouchTestPassed = true;
  host_.PresentNow();
}

// Passes after ms milliseconds unless the test has passed or been left by then.
void TouchTests::PassLater(int ms) {
  passSetUp_ = setUps_;
  passTest_ = s_.CurrentTest;
  passTimer_.SetInterval(ms);
  passTimer_.SetEnabled(true);
}

void TouchTests::workMouseMove(int x, int y) {
  Rect r = work_.BoundsRect();
  host_.PointerReadouts(x + r.Left, y + r.Top, work_.Picture().GetPixel(x, y));
}

void TouchTests::workMouseUp(const MouseEvent& e) {
  if (e.Button != MouseButton::Left) return;
  const bool touchTest = IsTouchTest(TouchSoundVariantOf(s_.CurrentTest.Variant()));
  if (touchTest && s_.Device.TabletPresent) return;
  s_.CurrentTest = s_.CurrentTest.WithVariant(0);
  host_.ShowGallery();
}

}  // namespace pb
