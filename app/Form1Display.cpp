// Main window: the pointer and key handlers of the test screen, and the gallery side that the
// test screen hides and shows.
#include "app/Form1.h"
#include "app/Trace.h"
#include "toolkit/base/Clock.h"

namespace pb {

void TForm1::HideGallery() {
  RunPreparation(false);
  pages_.HideAll();
  Panel6.Hide();
  Panel3.Hide();
}

void TForm1::ShowGalleryPage() {
  Panel3.Hide();
  Panel6.Show();
  pages_.ShowCurrent();
  RunPreparation(true);
}

void TForm1::HideArrows() {
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) HideArrow(a);
}

void TForm1::FormKeyDown(const KeyEvent& e) {
  if (!inspection_.KeyDown(e)) return navigator_.FormKeyDown(e.Code);
  ResetBarCountdown();
}

void TForm1::fondMouseMove(int x, int y) {
  ResetBarCountdown();
  bar_.SetReadouts(x, y, fond.Picture().GetPixel(x, y));
  if (y < 5) bar_.RevealAtTopEdge();
  navigator_.ShowArrowsAt(x, y);
  inspection_.PointerMoved(x, y);
}

void TForm1::fondMouseUp(const MouseEvent& e) {
  navigator_.fondMouseUp(e.Button == MouseButton::Left, e.X, e.Y);
}

// Results of the touch tests are logged, so that tests driving the program can read them.
void TForm1::SetBarTitle(const std::string& text) {
  bar_.Label1.SetCaption(text);
  if (trace_) trace_->Note("bar-title " + text);
}

void TForm1::PointerReadouts(int x, int y, TColor colour) {
  ResetBarCountdown();
  bar_.SetReadouts(x, y, colour);
}

void TForm1::TraceScreen(const std::string& what) {
  if (trace_) trace_->Screen(what, MonotonicMs());
}

}  // namespace pb
