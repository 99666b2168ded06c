// The test screen: ShowTest and ShowGallery, the drawing of the current test on fond, and the
// moving squares of the persistence tests with their timer Timer1.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "patterns/Persistence.h"
#include "presentation/Form2.h"
#include "presentation/ProgramState.h"
#include "presentation/RefreshReading.h"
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
  // The presentation clock: whether frames can step with the display's refresh, locking
  // them to it (RefreshTick then runs once per refresh), and what was measured meanwhile.
  virtual bool PresentsInStep() const = 0;
  virtual void SetFrameLocked(bool locked) = 0;
  virtual RefreshReading Refresh() const = 0;
  // The frame-locked motion setting changed and is to be saved.
  virtual void FrameLockedMotionChanged() = 0;
};

class TestScreen {
 public:
  // The main window's controls that the test screen drives; they outlive it.
  struct Controls {
    Image& fond;
    std::array<Image*, kMovingSquares.size()> squares;  // indexed like kMovingSquares
    Image& work;
    Timer& Timer1;  // persistence animation
    Image& lit;     // the lit box of the frame-skipping test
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
  // Key V in a persistence test: frame-locked motion on or off, remembered.
  void ToggleFrameLockedMotion();
  // Key R: the frame-skipping test, over whatever was shown.
  void ShowFrameSkipping();
  bool FrameSkippingShown() const { return skipping_; }
  // Once per refresh while frames are locked to the display.
  void RefreshTick();
  // Family 25's screen; without one family 25 shows black.
  void SetTouchSoundScreen(TouchSoundScreen* screen) { touchSound_ = screen; }

  // Draws the family's variant 0 on fond while fond is hidden, then empties fond again: its
  // memory and the glyphs used stay for the tests to come. Family 0 only touches the memory.
  void DrawHidden(int family);
  // Decodes family 24's photograph of that variant, kept for the run, so that its first
  // showing only draws; decoding one takes longer than a frame.
  void PreparePhoto(int variant);

 private:
  void TakeScreen(const std::string& title);
  void DrawCurrentTest();
  void StartPersistence();
  // Moves the squares: once per refresh where frame-locked motion is on and frames can be
  // locked, else on Timer1's 40 ms tick.
  void RunPersistence();
  // The bar's title with the measured rate and dropped frames while squares move per refresh.
  void ShowMotionReading();
  void SetBarTitle(const std::string& text);
  Image& Square(std::size_t index) { return *c_.squares[index]; }

  ProgramState& s_;
  TForm2& bar_;
  Controls c_;
  TestScreenWindow& w_;
  TouchSoundScreen* touchSound_ = nullptr;
  SquareLefts lefts_ = kStartLefts;
  LockedMotion motion_;
  bool locked_ = false;    // the squares move once per refresh
  bool skipping_ = false;  // the frame-skipping test is shown
  std::int64_t refreshes_ = 0;
  std::string barTitle_;
};

}  // namespace pb
