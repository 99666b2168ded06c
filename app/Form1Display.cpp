// Main window: showing a test or the gallery, the pointer and key handlers, and the
// persistence animation.
#include "app/Form1.h"
#include "app/Trace.h"
#include "patterns/Patterns.h"
#include "toolkit/Clock.h"

namespace pb {

void TForm1::StopAnimation() {
  for (int i = 0; i < int(kMovingSquares.size()); ++i) Square(i).Hide();
  Timer1.SetEnabled(false);
}

void TForm1::ShowTest() {
  RunPreparation(false);
  StopAnimation();
  work.Hide();
  desktop_.SetProcessPriority(2);
  HideGalleryPages();
  Panel6.Hide();
  Panel3.Hide();
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) HideArrow(a);
  bar_.ShowForTest(s_.Titles(s_.CurrentFamily, s_.CurrentVariant));
  DrawCurrentTest();
  TraceScreen("test " + std::to_string(s_.CurrentFamily) + "," + std::to_string(s_.CurrentVariant));
}

// A fresh white picture of screen size (its memory is reused from the last test), the
// family's drawing on it, then fond shown. A test this build cannot draw shows black.
void TForm1::DrawCurrentTest() {
  Bitmap& picture = fond.EditPicture();
  picture.Resize(s_.ScreenWidth, s_.ScreenHeight, clWhite);
  Canvas canvas(picture);
  canvas.Font.PixelsPerInch = s_.ScreenDpi;
  try {
    DrawTest(canvas, s_.CurrentFamily, s_.CurrentVariant);
  } catch (const NotBuiltError&) {
    picture.Fill(clBlack);
  }
  fond.Show();
  if (IsPersistenceTest(s_.CurrentFamily, s_.CurrentVariant)) StartPersistence();
}

void TForm1::StartPersistence() {
  desktop_.SetProcessPriority(kPersistencePriority);
  lefts_ = kStartLefts;
  for (int i = 0; i < int(kMovingSquares.size()); ++i) {
    if (!SquareShown(kMovingSquares[i], s_.CurrentFamily, s_.CurrentVariant)) continue;
    Square(i).SetPosition(lefts_[i], SquareTop(kMovingSquares[i], s_.ScreenHeight));
    Square(i).Show();
    Square(i).BringToFront();
  }
  Timer1.SetEnabled(true);
}

void TForm1::Timer1Timer() {
  TickSquares(s_.CurrentFamily, s_.CurrentVariant, s_.ScreenWidth, lefts_);
  for (int i = 0; i < int(kMovingSquares.size()); ++i) Square(i).SetLeft(lefts_[i]);
}

void TForm1::ShowGallery() {
  StopAnimation();
  work.Hide();
  desktop_.SetProcessPriority(2);
  fond.ClearPicture();
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) HideArrow(a);
  Panel3.Hide();
  bar_.Hide();
  fond.Hide();
  Panel6.Show();
  GalleryPage& page = Page(s_.CurrentPage);
  page.MakeThumbnails(s_.Titles);
  page.Show();
  page.BringToFront();
  RunPreparation(true);
  TraceScreen("gallery " + std::to_string(s_.CurrentPage));
}

void TForm1::FormKeyDown(const KeyEvent& e) { navigator_.FormKeyDown(e.Code); }

void TForm1::fondMouseMove(int x, int y) {
  ResetBarCountdown();
  bar_.SetReadouts(x, y, fond.Picture().GetPixel(x, y));
  if (y < 5) bar_.RevealAtTopEdge();
  navigator_.ShowArrowsAt(x, y);
}

void TForm1::fondMouseUp(const MouseEvent& e) {
  navigator_.fondMouseUp(e.Button == MouseButton::Left, e.X, e.Y);
}

void TForm1::TraceScreen(const std::string& what) {
  if (trace_) trace_->Screen(what, MonotonicMs());
}

}  // namespace pb
