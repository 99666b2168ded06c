// What the stepping, key and pointer logic needs from the main window. The main window's form
// implements it with its controls; the tests implement it with a plain recording fake.
#pragma once
#include "presentation/Navigation.h"

namespace pb {

class MainWindow {
 public:
  virtual ~MainWindow() = default;

  // Test mode is fond visible; gallery mode fond hidden.
  virtual bool FondVisible() const = 0;
  virtual bool SettingsPanelVisible() const = 0;
  // Any of the settings, information, tool-bar or gallery-page panels.
  virtual bool AnyPanelVisible() const = 0;

  // The slide-show timer bucla.
  virtual bool SlideShowRunning() const = 0;
  virtual void StopSlideShow() = 0;

  // The main window hands these to its TestScreen.
  virtual void ShowTest() = 0;
  virtual void ShowGallery() = 0;

  // Tool-bar actions (each with its click sound).
  virtual void NextPage() = 0;
  virtual void PreviousPage() = 0;
  virtual void OpenInformation() = 0;
  virtual void OpenSettings() = 0;
  virtual void Help() = 0;
  // The chart of the current screen's keys and clicks, over it.
  virtual void ShowKeys() = 0;
  virtual void Exit() = 0;
  // Moves the program to the next monitor and lays it out for that monitor.
  virtual void NextMonitor() = 0;
  // Key V: frame-locked motion on or off (only a persistence test heeds it).
  virtual void ToggleFrameLockedMotion() {}
  // Key R: the frame-skipping test.
  virtual void ShowFrameSkipping() {}

  // Information bar and edge arrows.
  virtual void ResetBarCountdown() = 0;
  virtual void ShowArrow(Arrow arrow, Point topLeft) = 0;  // place, show, bring to front
  virtual void HideArrow(Arrow arrow) = 0;
};

}  // namespace pb
