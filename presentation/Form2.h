// The information bar: a translucent strip across the top of the screen with the test's title
// and the pointer's position and colour readouts; it hides itself after 3 idle seconds.
#pragma once
#include <functional>
#include <string>

#include "presentation/ProgramState.h"
#include "toolkit/base/Timer.h"
#include "toolkit/ui/Form.h"
#include "toolkit/ui/Label.h"

namespace pb {

constexpr int kBarHeight = 60;
constexpr int kBarAlpha = 192;
constexpr int kCountdownTicks = 30;

// The readout texts: "X Y = x,y" and "R G B = r,g,b" (red is the low byte of the colour).
std::string PositionText(int x, int y);
std::string ColourText(TColor colour);

class TForm2 : public Form {
 public:
  TForm2(TimerQueue& timers, const ProgramState& state);

  Label Label1{this};  // title
  Label Label3{this};  // colour readout
  Label Label2{this};  // position readout
  Timer Timer1;        // countdown, 100 ms
  int InfoBarCountdown = kCountdownTicks;

  // Keys pressed while the bar is the active window go to the main window's key handler.
  std::function<void(const KeyEvent&)> MainKeyDown;

  // Sized for the screen, laid out at the state's interface scale.
  void FormCreate(int screenWidth);
  void FormMouseMove(int x, int y);
  void FormKeyDown(const KeyEvent& e);
  void Timer1Timer();

  // What ShowTest does to the bar: countdown reset, placed at the top, shown by the settings,
  // countdown running with auto-hide, titled.
  void ShowForTest(const std::string& title);
  // Pointer at the top edge: the bar comes back (or stays hidden when it is off).
  void RevealAtTopEdge();
  void SetReadouts(int x, int y, TColor colour);
  // A touch anywhere: countdown restarted, the position readout, shown by the settings.
  void TouchReadout(int x, int y);

 private:
  void ShowBySettings();
  void LayOut(int scale);
  const ProgramState& s_;
  int scale_ = 1;
};

}  // namespace pb
