// Stepping through the tests, the slide show, the key table and the edge clicks and arrows.
#pragma once
#include "presentation/MainWindow.h"
#include "presentation/ProgramState.h"
#include "toolkit/ui/Events.h"

namespace pb {

class TestNavigator {
 public:
  TestNavigator(ProgramState& state, MainWindow& window) : s_(state), w_(window) {}

  // Stepping in the order (2,0) .. (25,6); each end returns to its gallery page. Callers
  // handle family 1 themselves.
  void NextFamily();
  void PreviousFamily();
  void NextVariant();
  void PreviousVariant();

  // One slide-show tick: families 1 to 24, seven variants each, round and round.
  void buclaTimer();

  void FormKeyDown(Key key);
  // Pointer over fond: the arrows part of the move handler (readouts are the bar's).
  void ShowArrowsAt(int x, int y);
  void fondMouseUp(bool leftButton, int x, int y);
  void ArrowMouseUp(Arrow arrow, bool leftButton);

 private:
  void ShowArrowUnlessAtEnd(Arrow arrow);
  void Show(TestId test);
  void BackToGalleryPage(int page);
  void BackToGallery();
  void ShowMainTestPicture();
  void Step(Key key);

  ProgramState& s_;
  MainWindow& w_;
};

}  // namespace pb
