// Showing a test or the gallery, drawing the current test, and the persistence animation.
#include "presentation/TestScreen.h"

#include "patterns/AssetPictures.h"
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
}

void TestScreen::ShowTest() {
  w_.HideGallery();
  StopAnimation();
  c_.work.Hide();
  w_.SetProcessPriority(kNormalPriority);
  w_.HideArrows();
  bar_.ShowForTest(s_.Titles(s_.CurrentTest));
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
  Bitmap& picture = c_.fond.EditPicture();
  const TestId test = s_.CurrentTest;
  if (PaintsWholeScreen(test.Family()))
    picture.Allocate(s_.ScreenWidth, s_.ScreenHeight);
  else
    picture.Resize(s_.ScreenWidth, s_.ScreenHeight, clWhite);
  Canvas canvas(picture);
  canvas.Font.PixelsPerInch = s_.ScreenDpi;  // test text follows the monitor's logical DPI
  try {
    if (test.Family() == TestId::kTouchSoundFamily && touchSound_)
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
  c_.Timer1.SetEnabled(true);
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
  Bitmap& picture = c_.fond.EditPicture();
  picture.Resize(s_.ScreenWidth, s_.ScreenHeight, clWhite);
  Canvas canvas(picture);
  canvas.Font.PixelsPerInch = s_.ScreenDpi;
  try {
    if (family) DrawTest(canvas, TestId(family, 0));
  } catch (const NotBuiltError&) {}
  c_.fond.ClearPicture();
}

void TestScreen::PreparePhoto(int variant) { TestPhoto(variant); }

}  // namespace pb
