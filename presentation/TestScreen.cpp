// Showing a test or the gallery, drawing the current test, and the persistence animation.
#include "presentation/TestScreen.h"

#include <cstdio>

#include "patterns/AssetPictures.h"
#include "patterns/FrameSkipping.h"
#include "patterns/Patterns.h"

namespace pb {

namespace {
constexpr std::uint8_t kNormalPriority = 2;
}  // namespace

TestScreen::TestScreen(ProgramState& state, TForm2& bar, Controls controls,
                       TestScreenWindow& window)
    : s_(state), bar_(bar), c_(controls), w_(window) {
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) {
    Square(i).SetPicture(SquarePicture(kMovingSquares[i]));
    Square(i).SetSize(kSquareSide, kSquareSide);
    Square(i).Hide();
  }
  c_.Timer1.SetInterval(kPersistenceTickMs);
  c_.Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TestScreen::StopAnimation() {
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) Square(i).Hide();
  c_.Timer1.SetEnabled(false);
  c_.lit.Hide();
  if (locked_ || skipping_) w_.SetFrameLocked(false);
  locked_ = skipping_ = false;
}

// What the last screen left goes; the bar shows the title.
void TestScreen::TakeScreen(const std::string& title) {
  w_.HideGallery();
  StopAnimation();
  c_.work.Hide();
  w_.SetProcessPriority(kNormalPriority);
  w_.HideArrows();
  bar_.ShowForTest(title);
}

void TestScreen::ShowTest() {
  TakeScreen(s_.Titles(s_.CurrentTest));
  DrawCurrentTest();
  w_.ScreenMade("test " + std::to_string(s_.CurrentTest.Family()) + "," +
                std::to_string(s_.CurrentTest.Variant()));
}

// Fond shown, then a fresh picture of screen size (its memory is reused from the last test),
// white beneath a drawing that does not paint every pixel, the family's drawing on it. Shown
// first, the picture draws straight onto the screen (a hidden one draws in memory of its own).
// A test this build cannot draw shows black.
void TestScreen::DrawCurrentTest() {
  c_.fond.Show();
  const TestId test = s_.CurrentTest;
  // Tests that paint every pixel start on pixels left as they were (at 8K a fill costs 4 ms).
  const bool touchSound = test.Family() == TestId::kTouchSoundFamily && touchSound_;
  Bitmap& picture = c_.fond.NewPicture(
      s_.ScreenWidth, s_.ScreenHeight,
      touchSound || PaintsWholeScreen(test.Family()) ? std::nullopt : std::optional(clWhite));
  Canvas canvas(picture);
  canvas.Font.PixelsPerInch = s_.ScreenDpi;  // test text follows the monitor's logical DPI
  try {
    if (touchSound)
      touchSound_->SetUp(canvas, test.Variant());
    else
      DrawTest(canvas, test);
  } catch (const NotBuiltError&) {
    picture.Fill(clBlack);
  }
  if (IsPersistenceTest(test)) StartPersistence();
}

void TestScreen::StartPersistence() {
  w_.SetProcessPriority(kPersistencePriority);
  lefts_ = kStartLefts;
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) {
    if (!SquareShown(kMovingSquares[i], s_.CurrentTest)) continue;
    Square(i).SetPosition(lefts_[i], SquareTop(kMovingSquares[i], s_.ScreenHeight));
    Square(i).Show();
    Square(i).BringToFront();
  }
  RunPersistence();
}

void TestScreen::RunPersistence() {
  locked_ = On(s_.FrameLockedMotion) && w_.PresentsInStep();
  w_.SetFrameLocked(locked_);
  c_.Timer1.SetEnabled(!locked_);
  motion_ = LockedMotion();
  barTitle_.clear();
  if (locked_) return ShowMotionReading();
  if (On(s_.FrameLockedMotion))
    SetBarTitle(s_.Titles(s_.CurrentTest) + " - not synchronised, 40 ms steps");
  else
    SetBarTitle(s_.Titles(s_.CurrentTest));
}

void TestScreen::ToggleFrameLockedMotion() {
  if (!IsPersistenceTest(s_.CurrentTest) || !c_.fond.Visible() || skipping_) return;
  s_.FrameLockedMotion = On(s_.FrameLockedMotion) ? 0 : 1;
  w_.FrameLockedMotionChanged();
  RunPersistence();
}

void TestScreen::SetBarTitle(const std::string& text) {
  if (text == barTitle_) return;
  barTitle_ = text;
  bar_.Label1.SetCaption(text);
}

void TestScreen::ShowMotionReading() {
  const RefreshReading r = w_.Refresh();
  char figures[96];
  if (r.Converged)
    std::snprintf(figures, sizeof figures, " - %.2f Hz measured, %lld dropped", r.Hz,
                  (long long)r.Dropped);
  else
    std::snprintf(figures, sizeof figures, " - measuring the refresh rate");
  SetBarTitle(s_.Titles(s_.CurrentTest) + figures);
}

void TestScreen::RefreshTick() {
  if (skipping_) {
    const Rect box = FrameSkippingBox(LitBox(refreshes_++), s_.ScreenWidth, s_.ScreenHeight);
    c_.lit.SetPosition(box.Left, box.Top);
    return;
  }
  if (!locked_) return;
  const RefreshReading r = w_.Refresh();
  StepLockedSquares(s_.CurrentTest, s_.ScreenWidth,
                    r.Converged        ? r.Hz
                    : s_.RefreshHz > 0 ? s_.RefreshHz
                                       : 60,
                    motion_, lefts_);
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) Square(i).SetLeft(lefts_[i]);
  ShowMotionReading();
}

// Drawn on fond like a test, though it is none: the current test stays what it was, so the
// keys step on from there and Escape returns to the gallery as usual.
void TestScreen::ShowFrameSkipping() {
  TakeScreen(kFrameSkippingTitle);
  c_.fond.Show();
  Bitmap& picture = c_.fond.NewPicture(s_.ScreenWidth, s_.ScreenHeight, std::nullopt);
  Canvas canvas(picture);
  canvas.Font.PixelsPerInch = s_.ScreenDpi;
  const bool inStep = w_.PresentsInStep();
  DrawFrameSkipping(canvas, inStep);
  skipping_ = inStep;
  refreshes_ = 0;
  if (inStep) {
    c_.lit.SetPicture(LitBoxPicture(s_.ScreenWidth, s_.ScreenHeight));
    c_.lit.SetSize(c_.lit.Picture().Width(), c_.lit.Picture().Height());
    RefreshTick();
    c_.lit.Show();
    c_.lit.BringToFront();
  }
  w_.SetFrameLocked(inStep);
  w_.ScreenMade("frame-skipping");
}

void TestScreen::Timer1Timer() {
  TickSquares(s_.CurrentTest, s_.ScreenWidth, lefts_);
  for (std::size_t i = 0; i < kMovingSquares.size(); ++i) Square(i).SetLeft(lefts_[i]);
}

void TestScreen::ShowGallery() {
  StopAnimation();
  c_.work.Hide();
  w_.SetProcessPriority(kNormalPriority);
  c_.fond.ClearPicture();
  w_.HideArrows();
  bar_.Hide();
  c_.fond.Hide();
  w_.ShowGalleryPage();
  w_.ScreenMade("gallery " + std::to_string(s_.CurrentPage));
}

void TestScreen::DrawHidden(int family) {
  Bitmap& picture = c_.fond.NewPicture(s_.ScreenWidth, s_.ScreenHeight, clWhite);
  Canvas canvas(picture);
  canvas.Font.PixelsPerInch = s_.ScreenDpi;
  try {
    if (family) DrawTest(canvas, TestId(family, 0));
  } catch (const NotBuiltError&) {}
  c_.fond.ClearPicture();
}

void TestScreen::PreparePhoto(int variant) { TestPhoto(variant); }

}  // namespace pb
