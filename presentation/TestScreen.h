// The test screen: ShowTest and ShowGallery, the drawing of the current test on fond, and the
// moving squares of the persistence tests with their timer Timer1.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "patterns/Persistence.h"
#include "presentation/Form2.h"
#include "presentation/ProgramState.h"
#include "presentation/TouchSoundScreen.h"
#include "toolkit/base/Timer.h"
#include "toolkit/ui/Image.h"

namespace pb {

// What the test screen asks of the window around it: the gallery side, which the window owns,
// and the desktop.
class TestScreenWindow {
 public:
  virtual ~TestScreenWindow() = default;
  // A test takes the screen: the gallery pages, the tool bar and the information panel hide.
  virtual void HideGallery() = 0;
  // Back in the gallery: the information panel hides; the tool bar and the current page show,
  // the page on top.
  virtual void ShowGalleryPage() = 0;
  virtual void HideArrows() = 0;
  virtual void SetProcessPriority(std::uint8_t code) = 0;
  // A screen was made, e.g. "test 3,3" or "gallery 0" (for the timing log).
  virtual void ScreenMade(const std::string& what) = 0;
};

class TestScreen {
 public:
  // The main window's controls that the test screen drives; they outlive it.
  struct Controls {
    Image& fond;
    std::array<Image*, kMovingSquares.size()> squares;  // indexed like kMovingSquares
    Image& work;
    Timer& Timer1;  // persistence animation
  };

  TestScreen(ProgramState& state, TForm2& bar, Controls controls, TestScreenWindow& window);

  // Shows the current test full screen: clears what the last screen left, places and titles
  // the bar, shows fond and runs the family's drawing on it.
  void ShowTest();
  // Leaves test mode for the current gallery page; changes no test state.
  void ShowGallery();
  // Hides the squares and stops their timer.
  void StopAnimation();
  void Timer1Timer();
  // Family 25's screen; without one family 25 shows black.
  void SetTouchSoundScreen(TouchSoundScreen* screen) { touchSound_ = screen; }

  // Draws the family's variant 0 on fond while fond is hidden, then empties fond again: its
  // memory and the glyphs used stay for the tests to come. Family 0 only touches the memory.
  void DrawHidden(int family);
  // Decodes family 24's photograph of that variant, kept for the run, so that its first
  // showing only draws; decoding one takes longer than a frame.
  void PreparePhoto(int variant);

 private:
  void DrawCurrentTest();
  void StartPersistence();
  Image& Square(std::size_t index) { return *c_.squares[index]; }

  ProgramState& s_;
  TForm2& bar_;
  Controls c_;
  TestScreenWindow& w_;
  TouchSoundScreen* touchSound_ = nullptr;
  SquareLefts lefts_ = kStartLefts;
};

}  // namespace pb
