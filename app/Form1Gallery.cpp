// Main window: tool-bar buttons, page turning, hover frame, the two panels and the toggles.
#include "app/Form1.h"
#include "app/HomePage.h"
#include "app/Settings.h"

namespace pb {

void TForm1::Click() {
  if (On(s_.SoundEffects)) desktop_.PlayClick();
}

// Saves the settings; the first failure of the run is told, later ones only keep the old file.
void TForm1::Save() {
  std::string message = SaveFailureMessage(s_, svi(s_));
  if (!message.empty()) desktop_.ErrorBox(message);
}

void TForm1::StartSlideShow() {
  s_.CurrentTest = TestId(TestId::kMainTestPicture, TestId::kLastVariant);
  bucla.SetEnabled(true);
}

void TForm1::ShowToggles() {
  const std::uint8_t settings[4] = {s_.SoundEffects, s_.LoopAllPages, s_.InfoBarEnabled, s_.AutoHideBar};
  for (int i = 0; i < 4; ++i) Panel1.ShowToggle(i, On(settings[i]));
}

void TForm1::ToggleMouseUp(int index, const MouseEvent&) {
  std::uint8_t* settings[4] = {&s_.SoundEffects, &s_.LoopAllPages, &s_.InfoBarEnabled, &s_.AutoHideBar};
  *settings[index] = Toggled(*settings[index]);
  Panel1.ShowToggle(index, On(*settings[index]));
}

void TForm1::ThumbnailClick(TestId test) {
  s_.CurrentTest = test;
  ShowTest();
}

void TForm1::ThumbnailMouseMove(TestId test) { Page(test.Page()).HoverOver(test.Row(), test.Variant()); }

void TForm1::HideGalleryPages() {
  for (int p = 5; p >= 0; --p) Page(p).Hide();
}

void TForm1::TurnPage(int to) {
  Page(s_.CurrentPage).Hide();
  s_.CurrentPage = to;
  GalleryPage& page = Page(to);
  page.ResetFrame();
  page.MakeThumbnails(s_.Titles);
  page.Show();
}

void TForm1::LbSpeedButton2Click() {
  Click();
  if (s_.CurrentPage < 5) TurnPage(s_.CurrentPage + 1);
}

void TForm1::LbSpeedButton4Click() {
  Click();
  if (s_.CurrentPage > 0) TurnPage(s_.CurrentPage - 1);
}

void TForm1::OpenPanel(Panel& panel) {
  Click();
  StopAnimation();
  desktop_.SetProcessPriority(2);
  fond.ClearPicture();
  HideGalleryPages();
  Panel6.Hide();
  panel.SetPosition((s_.ScreenWidth - panel.Width()) / 2, (s_.ScreenHeight - panel.Height()) / 2);
  panel.Show();
  TraceScreen(&panel == &Panel1 ? "settings" : "information");
}

void TForm1::LbSpeedButton1Click() { OpenPanel(Panel3); }
void TForm1::LbSpeedButton6Click() { OpenPanel(Panel1); }

void TForm1::LbSpeedButton7Click() {
  Click();
  s_.CurrentTest = s_.CurrentTest.WithVariant(0);
  ShowGallery();
}

void TForm1::LbSpeedButton9Click() {
  Click();
  Panel1.Hide();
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
  desktop_.OpenUrl(HomePageAddress());
}

void TForm1::LbSpeedButton3Click() {
  Click();
  Save();
  desktop_.Terminate();
}

}  // namespace pb
