// Main window: tool-bar buttons, page turning, hover frame, the two panels and the toggles.
#include "app/Form1.h"
#include "app/HomePage.h"
#include "app/MotionSettings.h"
#include "app/Settings.h"

namespace pb {

void TForm1::Click() {
  if (On(s_.SoundEffects)) click_.PlayClick();
}

// Saves the settings; the first failure of the run is told, later ones only keep the old file.
void TForm1::Save() {
  std::string message = SaveFailureMessage(s_, svi(s_));
  if (!message.empty()) desktop_.ErrorBox(message);
}

void TForm1::LoadMotionSetting() {
  MotionLoad load = ReadMotionSettings(s_.DataFolder + kMotionFileName);
  s_.FrameLockedMotion = load.FrameLocked;
  // Remembered so that a later change of the setting does not overwrite a file that was kept.
  motionFileKept_ = load.Kept;
  if (!load.Problem.empty()) desktop_.ErrorBox(MotionLoadMessage(load.Problem));
}

void TForm1::FrameLockedMotionChanged() {
  // The new choice then lasts for this run only: it is held in s_ but not written.
  if (motionFileKept_) return;
  std::string error = WriteMotionSettings(s_.DataFolder + kMotionFileName, s_.FrameLockedMotion);
  std::string message = SaveFailureMessage(s_, error);
  if (!message.empty()) desktop_.ErrorBox(message);
}

void TForm1::StartSlideShow() {
  // This only sets the starting point and the timer. The caller then shows the gallery, and the
  // first step comes with bucla's first tick, 3000 ms later.
  s_.CurrentTest = TestId(TestId::kMainTestPicture, TestId::kLastVariant);
  bucla.SetEnabled(true);
}

void TForm1::ShowToggles() {
  // The order must match the array in ToggleMouseUp, because both use the toggle's index: 2 is
  // InfoBarEnabled in each.
  const std::uint8_t settings[4] = {s_.SoundEffects, s_.LoopAllPages, s_.InfoBarEnabled,
                                    s_.AutoHideBar};
  for (int i = 0; i < 4; ++i) Panel1.ShowToggle(i, On(settings[i]));
}

void TForm1::ToggleMouseUp(int index, const MouseEvent&) {
  // Pointers let the click change the state itself. Nothing is written to disk here; closing the
  // panel or leaving the program by its exit button saves it.
  std::uint8_t* settings[4] = {&s_.SoundEffects, &s_.LoopAllPages, &s_.InfoBarEnabled,
                               &s_.AutoHideBar};
  *settings[index] = Toggled(*settings[index]);
  Panel1.ShowToggle(index, On(*settings[index]));
}

void TForm1::ThumbnailClick(TestId test) {
  // ShowTest takes no argument, so the test to show has to be in the state before the call.
  s_.CurrentTest = test;
  ShowTest();
}

void TForm1::ThumbnailMouseMove(TestId test) { pages_.HoverOver(test); }

void TForm1::LbSpeedButton2Click() {
  Click();
  pages_.TurnNext();
}

void TForm1::LbSpeedButton4Click() {
  Click();
  pages_.TurnPrevious();
}

void TForm1::OpenPanel(Panel& panel) {
  Click();
  // The animation is stopped before the picture is cleared, so that it does not go on behind the
  // panel.
  screen_.StopAnimation();
  desktop_.SetProcessPriority(2);
  fond.ClearPicture();
  pages_.HideAll();
  Panel6.Hide();
  // Centres the panel: one 600 wide on a 1920 screen gets (1920 - 600) / 2 = 660 as its left edge.
  panel.SetPosition((s_.ScreenWidth - panel.Width()) / 2, (s_.ScreenHeight - panel.Height()) / 2);
  panel.Show();
  if (&panel == &Panel3) {
    // The rates become visible together with the lock, and HideRates relies on that to know when
    // to release it.
    ShowRates();
    desktop_.SetFrameLocked(true);  // measures while the panel is open, where it can
  }
  TraceScreen(&panel == &Panel1 ? "settings" : "information");
}

void TForm1::LbSpeedButton1Click() { OpenPanel(Panel3); }
void TForm1::LbSpeedButton6Click() { OpenPanel(Panel1); }

void TForm1::LbSpeedButton7Click() {
  Click();
  // Keeps the family and goes back to variant 0; it is set before ShowGallery so that the gallery
  // is drawn with it.
  s_.CurrentTest = s_.CurrentTest.WithVariant(0);
  ShowGallery();
}

void TForm1::LbSpeedButton9Click() {
  Click();
  Panel1.Hide();
  // The toggles have changed only the state so far; this writes them.
  Save();
  if (On(s_.LoopAllPages))
    StartSlideShow();
  else
    s_.CurrentTest = s_.CurrentTest.WithVariant(0);
  ShowGallery();
}

void TForm1::LbSpeedButton8Click() {
  s_.CurrentTest = TestId(TestId::kMainTestPicture, 0);
  ShowTest();
}

void TForm1::LbSpeedButton5Click() {
  Click();
  std::string why;
  if (!desktop_.OpenUrl(HomePageAddress(), why)) desktop_.ErrorBox(HelpFailureMessage(why));
}

void TForm1::LbSpeedButton3Click() {
  Click();
  // Saving comes before Terminate, so a failure can still be told while the main loop runs.
  Save();
  desktop_.Terminate();
}

}  // namespace pb
