// The main window: full-screen test surface, edge arrows, persistence squares, tool bar,
// gallery pages and the two panels, with the handlers that start, browse and end the program.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/Desktop.h"
#include "app/GalleryPage.h"
#include "app/GalleryPages.h"
#include "app/GalleryPreparation.h"
#include "app/InformationPanel.h"
#include "app/Inspection.h"
#include "app/RatesPanel.h"
#include "app/SettingsPanel.h"
#include "app/ToolBar.h"
#include "presentation/Form2.h"
#include "presentation/MainWindow.h"
#include "presentation/ProgramState.h"
#include "presentation/TestNavigator.h"
#include "presentation/TestScreen.h"
#include "toolkit/base/Timer.h"
#include "toolkit/display/DisplayFacts.h"
#include "toolkit/input/TouchFrame.h"
#include "toolkit/ui/Form.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/KeyChart.h"
#include "touchsound/ClickSound.h"
#include "touchsound/TouchSoundTests.h"

namespace pb {

class Trace;

// The colour-depth check's message, or "" when the display has colours enough; also used when
// so few colours keep the window from opening at all.
std::string ColourDepthRefusal(const DisplayFacts& facts);

class TForm1 : public Form, public MainWindow, public TouchHost, private TestScreenWindow {
 public:
  // The click and the test sounds outlive the form.
  TForm1(TimerQueue& timers, ProgramState& state, TForm2& bar, Desktop& desktop, ClickSound& click,
         TestSounds sounds);

  // Controls in creation order, which is their z-order: fond at the bottom, panels on top.
  Image fond{this};
  Image aleft{this}, aright{this}, aup{this}, adown{this};
  Image negru32{this}, n2{this}, n3{this}, alb32{this}, a2{this}, a3{this};
  Image work{this};
  Image lit{this};  // the lit box of the frame-skipping test
  ToolBar Panel6{this};
  GalleryPage Panel2{this, 0}, Panel4{this, 1}, Panel5{this, 2}, Panel7{this, 3}, Panel8{this, 4},
      Panel9{this, 5};
  InformationPanel Panel3{this};
  SettingsPanel Panel1{this};
  KeyChart keyChart;       // its own form, above the information bar
  RatesPanel Rates{this};  // refresh rates, beside the information panel
  Timer bucla;             // slide show, 3000 ms
  Timer Timer1;            // persistence animation, 40 ms
  Timer Preparer;          // gallery preparation, 5 ms

  // Start-up: checks the display and the documents folder (a failed check shows its message,
  // ends the program and returns false), loads the settings, fills the panels.
  bool FormCreate(const DisplayFacts& facts, int screenWidth, int screenHeight);
  // The window manager closed the window: release, but do not save.
  void FormClose();

  // Optional timing log.
  void SetTrace(Trace* trace) { trace_ = trace; }

  // The test screen shows tests and the gallery.
  void ShowTest() override {
    screen_.ShowTest();
    inspection_.TestShown();
  }
  void ShowGallery() override {
    screen_.ShowGallery();
    inspection_.GalleryShown();
  }
  GalleryPage& Page(int page) { return pages_[page]; }
  Image& ArrowImage(pb::Arrow arrow);

  // Handlers.
  void FormKeyDown(const KeyEvent& e);
  void fondMouseMove(int x, int y);
  void fondMouseUp(const MouseEvent& e);
  // Touch input in every screen; true when the touch surface consumed the frame.
  bool WMTouch(const TouchFrame& frame) { return touchSound_.WMTouch(frame); }
  void ThumbnailClick(TestId test);
  void ThumbnailMouseMove(TestId test);
  void LbSpeedButton1Click();                          // information panel
  void LbSpeedButton2Click();                          // next page
  void LbSpeedButton3Click();                          // exit
  void LbSpeedButton4Click();                          // previous page
  void LbSpeedButton5Click();                          // help
  void LbSpeedButton6Click();                          // settings panel
  void LbSpeedButton7Click();                          // close information panel
  void LbSpeedButton8Click();                          // main test picture
  void LbSpeedButton9Click();                          // close settings panel
  void ToggleMouseUp(int index, const MouseEvent& e);  // Image178MouseUp .. Image181MouseUp

  TestNavigator& Navigator() { return navigator_; }
  TestScreen& Screen() { return screen_; }
  TouchSoundTests& TouchSound() { return touchSound_; }
  Inspection& Inspector() { return inspection_; }

  // MainWindow, for the navigation.
  bool FondVisible() const override { return fond.Visible(); }
  bool SettingsPanelVisible() const override { return Panel1.Visible(); }
  bool AnyPanelVisible() const override;
  bool SlideShowRunning() const override { return bucla.Enabled(); }
  void StopSlideShow() override { bucla.SetEnabled(false); }
  void NextPage() override { LbSpeedButton2Click(); }
  void PreviousPage() override { LbSpeedButton4Click(); }
  void OpenInformation() override { LbSpeedButton1Click(); }
  void OpenSettings() override { LbSpeedButton6Click(); }
  void Help() override { LbSpeedButton5Click(); }
  void ShowKeys() override;
  void Exit() override { LbSpeedButton3Click(); }
  void NextMonitor() override;
  void ToggleFrameLockedMotion() override { screen_.ToggleFrameLockedMotion(); }
  void ShowFrameSkipping() override { screen_.ShowFrameSkipping(); }
  void ResetBarCountdown() override { bar_.InfoBarCountdown = kCountdownTicks; }
  void ShowArrow(pb::Arrow arrow, Point topLeft) override;
  void HideArrow(pb::Arrow arrow) override { ArrowImage(arrow).Hide(); }

  // TouchHost, for the touch tests.
  void SetBarTitle(const std::string& text) override;
  void TouchReadout(int x, int y) override { bar_.TouchReadout(x, y); }
  void PointerReadouts(int x, int y, TColor colour) override;
  void PlayOk() override { touchSound_.PlayConfirmation(); }
  void PresentNow() override { desktop_.PresentNow(); }

  // Once per refresh while frames are locked to the display.
  void RefreshTick();

 private:
  // TestScreenWindow: the gallery side of the test screen.
  void HideGallery() override;
  void ShowGalleryPage() override;
  void HideArrows() override;
  void SetProcessPriority(std::uint8_t code) override { desktop_.SetProcessPriority(code); }
  void ScreenMade(const std::string& what) override;
  bool PresentsInStep() const override { return desktop_.PresentsInStep(); }
  void SetFrameLocked(bool locked) override { desktop_.SetFrameLocked(locked); }
  RefreshReading Refresh() const override { return desktop_.Refresh(); }
  void FrameLockedMotionChanged() override;
  // Reads motion.dat beside pix.dat (see MotionSettings.h).
  void LoadMotionSetting();

  bool CheckEnvironment(const DisplayFacts& facts);
  void TellResampling(int dpi);
  void SetDpi(int dpi);
  // The depth and size checks' message for a monitor, empty when it passes.
  std::string ScreenProblem(const DisplayFacts& facts, int width, int height) const;
  void LayOut();
  void FillInformation(const DisplayFacts& facts);
  // The refresh-rate section: shown with the information panel (measuring meanwhile where
  // frames can step with the display), hidden with it.
  void ShowRates();
  void HideRates();
  void WireHandlers();
  void WireToolBar();
  void Click();
  void Save();
  void OpenPanel(Panel& panel);
  void ShowToggles();
  void StartSlideShow();
  void TraceScreen(const std::string& what);
  void PreparerTimer();
  // The preparation runs while the gallery shows and pauses during tests.
  void RunPreparation(bool run);

  ProgramState& s_;
  TForm2& bar_;
  Desktop& desktop_;
  ClickSound& click_;
  TestNavigator navigator_;
  TestScreen screen_;
  GalleryPages pages_;
  TouchSoundTests touchSound_;
  Inspection inspection_;  // its loupe lies above every control made before it
  Trace* trace_ = nullptr;
  bool motionFileKept_ = false;  // motion.dat could not be read: left as it is
  double edidHz_ = 0;            // the preferred timing's refresh rate, 0 when unknown

 public:
  GalleryPreparation Preparation;
};

}  // namespace pb
