// A main window without controls: keeps the mode, panels and arrows as plain fields and logs
// the actions the navigation asks for.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "presentation/MainWindow.h"
#include "presentation/ProgramState.h"

namespace pb::testing {

// Tests set the public fields to choose a situation, send input to the navigator, then read Log,
// Shown and the fields it changed. The state is shared with the navigator, so logged tests and
// pages are the values current at the time of the call.
class FakeMainWindow : public MainWindow {
 public:
  // Keeps a reference, so the state must outlive this window.
  explicit FakeMainWindow(ProgramState& s) : s_(s) {}

  bool Fond = false, SettingsOpen = false, InfoOpen = false, SlideShow = false;
  // Counted apart from Log so that a key press which does nothing else still leaves Log empty.
  int Countdowns = 0;
  std::map<Arrow, Point> Shown;  // arrows shown and where
  std::vector<std::string> Log;

  bool FondVisible() const override { return Fond; }
  bool SettingsPanelVisible() const override { return SettingsOpen; }
  // The gallery counts as a panel, hence the test for Fond being off.
  bool AnyPanelVisible() const override { return !Fond || SettingsOpen || InfoOpen; }
  bool SlideShowRunning() const override { return SlideShow; }
  void StopSlideShow() override { SlideShow = false; }
  // CurrentTest must be updated before this call, since the log entry is built from it. Arrows
  // from the previous test are dropped.
  void ShowTest() override {
    Fond = true;
    Shown.clear();
    Log.push_back("test " + std::to_string(s_.CurrentTest.Family()) + "," +
                  std::to_string(s_.CurrentTest.Variant()));
  }
  // Closes the information panel but leaves SettingsOpen as it is.
  void ShowGallery() override {
    Fond = InfoOpen = false;
    Shown.clear();
    Log.push_back("gallery " + std::to_string(s_.CurrentPage));
  }
  // The page stops at 5 here and at 0 in PreviousPage, but the request is logged even when the
  // page stays put.
  void NextPage() override {
    if (s_.CurrentPage < 5) ++s_.CurrentPage;
    Log.push_back("next page");
  }
  void PreviousPage() override {
    if (s_.CurrentPage > 0) --s_.CurrentPage;
    Log.push_back("previous page");
  }
  void OpenInformation() override {
    InfoOpen = true;
    Log.push_back("information");
  }
  void OpenSettings() override {
    SettingsOpen = true;
    Log.push_back("settings");
  }
  void Help() override { Log.push_back("help"); }
  void ShowKeys() override { Log.push_back("keys"); }
  void Exit() override { Log.push_back("exit"); }
  void NextMonitor() override { Log.push_back("next monitor"); }
  void ToggleFrameLockedMotion() override { Log.push_back("frame-locked motion"); }
  void ShowFrameSkipping() override { Log.push_back("frame-skipping"); }
  void ResetBarCountdown() override { ++Countdowns; }
  // Showing an arrow again just replaces its position, so there is one entry per arrow.
  void ShowArrow(Arrow a, Point p) override { Shown[a] = p; }
  void HideArrow(Arrow a) override { Shown.erase(a); }

  // The last action logged, or "" when none.
  std::string Last() const { return Log.empty() ? "" : Log.back(); }

 private:
  ProgramState& s_;
};

}  // namespace pb::testing
