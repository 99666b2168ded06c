// The six touch-screen tests (family 25, variants 0 to 5): their set-up on the surface
// `work`, the touch handler that fills the contact tables, the evaluation after every frame,
// and the pointer handlers of the surface.
#pragma once
#include <deque>
#include <vector>

#include "presentation/ProgramState.h"
#include "toolkit/base/Timer.h"
#include "toolkit/base/TimerQueue.h"
#include "toolkit/input/TouchFrame.h"
#include "toolkit/raster/Canvas.h"
#include "toolkit/ui/Events.h"
#include "toolkit/ui/Image.h"
#include "touchsound/TouchHost.h"
#include "touchsound/TouchSoundVariant.h"
#include "touchsound/TouchState.h"

namespace pb {

constexpr TColor kFirstSurfaceColour = 0x00891400;
constexpr int kFirstSurfaceSide = 110;
constexpr int kFlowerWidth = 711, kFlowerHeight = 601;  // the photograph of the tests

class TouchTests {
 public:
  // Gives work its first picture (a 110 x 110 square), which every test then draws over.
  TouchTests(ProgramState& state, Image& work, TouchHost& host, TimerQueue& timers);

  // The set-up of a touch test, the current test: fond, the fresh full-screen canvas, goes
  // black; work gets its place, size and drawing, and is shown in front.
  void SetUp(Canvas& fond, TouchSoundVariant test);

  // One touch frame, in every screen of the program. Returns whether it was consumed: some
  // contact lay strictly inside the showing surface.
  bool WMTouch(const TouchFrame& frame);
  void TouchTestStep();
  void PassTouchTest();

  // Memory for the surface at both its sizes on this screen (a quarter of the screen, the
  // photograph's), written once ahead of the touch tests, so that their first showings find
  // memory already in use; sizes the surface's own memory covers are left out.
  void PrepareMemory();

  void workMouseMove(int x, int y);
  void workMouseUp(const MouseEvent& e);

  TouchState& State() { return t_; }
  const TouchState& State() const { return t_; }

 private:
  void Record(const TouchFrame& frame);
  bool InsideWork(int x, int y) const;
  Point OnSurface(const TouchPoint& p) const;
  void ResizeSurface(int width, int height);
  Bitmap TakeMemory(int width, int height);
  void ResetGesture(TouchSoundVariant test);
  void DrawSurface(TouchSoundVariant test);
  void DrawHatch(TColor colour);
  void Disc(Point at);
  void TouchStep();
  void FivePointStep();
  void PanStep();
  void PanAxis(int& offset, int delta, int bound);
  void ZoomStep();
  bool GestureStarts() const;
  bool SlotMoved(int k) const;
  float ContactAngle() const;
  void RotateStep();
  void TurnPhotograph();
  void PressAndTapStep();
  void PassLater(int ms);

  ProgramState& s_;
  Image& work_;
  TouchHost& host_;
  TouchState t_;
  TColor surfaceBrush_ = clWhite;  // fills area the surface gains when it grows
  Bitmap spare_;               // the surface's previous memory, reused when it changes size again
  std::vector<Bitmap> ready_;  // prepared memory the surface has not taken yet
  std::deque<TouchFrame> queued_;
  bool stepping_ = false;
  int setUps_ = 0;  // counts set-ups, so a deferred pass knows whether its test still runs
  Timer passTimer_;
  int passSetUp_ = -1;
  TestId passTest_;
};

}  // namespace pb
