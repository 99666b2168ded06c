// The loupe, the pixel marks and the guided check-up on the test screen, with the report the
// check-up writes. Keys L, P, U in a test, C in the gallery; during the check-up its answer
// keys. Every other key is left to the navigation as it was.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>

#include "app/Desktop.h"
#include "presentation/CheckUp.h"
#include "presentation/Form2.h"
#include "presentation/Loupe.h"
#include "presentation/MainWindow.h"
#include "presentation/MarkRing.h"
#include "presentation/PixelMarks.h"
#include "presentation/ProgramState.h"
#include "presentation/Report.h"
#include "presentation/ReportHtml.h"
#include "toolkit/base/Timer.h"
#include "toolkit/display/DisplayFacts.h"
#include "toolkit/ui/Image.h"

namespace pb {

class Inspection {
 public:
  // What it works on; all outlive it. The loupe and the rings are children of form, above
  // the controls made before the inspection.
  struct Parts {
    ProgramState& state;
    TForm2& bar;
    Image& fond;
    Control& form;
    MainWindow& window;
    Desktop& desktop;
    TimerQueue& timers;
    std::function<void(const std::string&)> setBarTitle;
  };
  explicit Inspection(Parts parts);

  // The display the report names; set at start-up and on a change of monitor.
  void SetDisplay(const DisplayFacts& facts);

  // A key press; true when it was this one's (the navigation then leaves it alone).
  bool KeyDown(const KeyEvent& e);
  void PointerMoved(int x, int y);
  // After a test is shown, and after the gallery is.
  void TestShown();
  void GalleryShown();

  const PixelMarks& Marks() const { return marks_; }
  bool LoupeOn() const { return loupeOn_; }
  const Loupe& LoupeView() const { return loupe_; }
  const CheckUp& Walk() const { return walk_; }
  // Where the last report went ("" before one was saved).
  const std::string& LastReport() const { return lastReport_; }

 private:
  bool TestKey(const KeyEvent& e);
  bool LoupeKey(const KeyEvent& e);
  bool WalkKey(Key key);
  void SetLoupe(bool on);
  void Wake();
  void LoupeTick();
  void MovePointer(int dx, int dy);
  bool KnowPointer();
  void Mark();
  void Unmark();
  void ShowRings();
  void FlashTitle(const std::string& text);
  void RestoreTitle();
  void StartWalk();
  void ShowStep();
  void FinishWalk();
  void SaveWalk();
  ReportMonitor Monitor() const;
  TestId Current() const { return s_.CurrentTest; }

  Parts p_;
  ProgramState& s_;
  Loupe loupe_;
  PixelMarks marks_;
  std::list<MarkRing> rings_;
  CheckUp walk_;
  std::map<std::size_t, StepPicture> pictures_;
  Timer loupeTimer_, titleTimer_, finishTimer_;
  int loupeTicks_ = kCountdownTicks;
  int startPage_ = 0;
  bool loupeOn_ = false;
  int x_ = 0, y_ = 0;
  bool pointerKnown_ = false;
  DisplayFacts facts_;
  std::string lastReport_;
};

}  // namespace pb
