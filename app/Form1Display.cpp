// Main window: the pointer and key handlers of the test screen, and the gallery side that the
// test screen hides and shows.
#include "app/Form1.h"
#include "app/Trace.h"
#include "monitorinfo/DecimalSeparator.h"
#include "monitorinfo/RefreshRates.h"
#include "presentation/KeyHelp.h"
#include "toolkit/base/Clock.h"

namespace pb {

void TForm1::HideGallery() {
  // The preparation is paused before anything is hidden. Panel1 is not touched here, since its own
  // close button hides it.
  RunPreparation(false);
  pages_.HideAll();
  Panel6.Hide();
  Panel3.Hide();
  HideRates();
}

void TForm1::ShowGalleryPage() {
  Panel3.Hide();
  HideRates();
  Panel6.Show();
  pages_.ShowCurrent();
  RunPreparation(true);
}

void TForm1::RefreshTick() {
  screen_.RefreshTick();
  // Showing the rates again rebuilds the rows from the latest reading, so an open panel goes from
  // measuring to measured as soon as the reading converges.
  if (Rates.Visible()) ShowRates();
}

void TForm1::ShowRates() {
  MeasuredRate measured;
  const RefreshReading r = desktop_.Refresh();
  using State = MeasuredRate::State;
  // Whether frames can step with the display is asked first, so Converged counts only when they
  // can.
  measured.Is = !desktop_.PresentsInStep() ? State::NotSynchronised
                : r.Converged              ? State::Measured
                                           : State::Measuring;
  // The rate is copied in every state; Is tells whether it can be taken as measured.
  measured.Hz = r.Hz;
  Rates.SetRows(RefreshRateRows(edidHz_, s_.RefreshHz, measured, UserDecimalSeparator()));
  Rates.PlaceBeside(Panel3, s_.ScreenWidth);
  Rates.Show();
}

void TForm1::HideRates() {
  // OpenPanel takes the frame lock when it shows the rates, so the lock is released only if they
  // are visible. This is also called with the rates already hidden, and must then leave alone a
  // lock taken for a test. The check has to come before Hide, which would make it false.
  if (Rates.Visible()) desktop_.SetFrameLocked(false);
  Rates.Hide();
}

void TForm1::HideArrows() {
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) HideArrow(a);
}

void TForm1::FormKeyDown(const KeyEvent& e) {
  // The inspection tools see each key first, and the navigator gets only those they decline. A key
  // they take restarts the bar's countdown below.
  if (!inspection_.KeyDown(e)) return navigator_.FormKeyDown(e.Code);
  ResetBarCountdown();
}

void TForm1::fondMouseMove(int x, int y) {
  ResetBarCountdown();
  bar_.SetReadouts(x, y, fond.Picture().GetPixel(x, y));
  // The top five pixel rows, 0 to 4, bring the bar back.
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

// A test screen hides the resting pointer, so that it covers none of the test's pixels.
void TForm1::ScreenMade(const std::string& what) {
  // Following fond's visibility also turns the hiding off again when the gallery or a panel is the
  // screen just made.
  desktop_.HidePointerWhenIdle(fond.Visible());
  TraceScreen(what);
}

void TForm1::ShowKeys() {
  // The order decides which keys are listed: an open panel wins over the test surface, and the
  // gallery is what remains when none of the three is visible.
  KeyScreen screen = Panel1.Visible()   ? KeyScreen::Settings
                     : Panel3.Visible() ? KeyScreen::Information
                     : fond.Visible()   ? KeyScreen::Test
                                        : KeyScreen::Gallery;
  keyChart.Open(KeyChartTitle(screen), KeyChartRows(screen), s_.ScreenWidth, s_.ScreenHeight,
                s_.InterfaceScale);
  if (!trace_) return;
  // The bounds are read after Open, which is given the screen size and scale. A chart 800 by 600
  // at left 240 and top 60 is noted as "800x600+240+60".
  const Rect r = keyChart.BoundsRect();
  trace_->Note("key-chart " + KeyChartTitle(screen));
  trace_->Note("key-chart-shown " + std::to_string(r.Width()) + "x" + std::to_string(r.Height()) +
               "+" + std::to_string(r.Left) + "+" + std::to_string(r.Top));
}

void TForm1::TraceScreen(const std::string& what) {
  if (trace_) trace_->Screen(what, MonotonicMs());
}

}  // namespace pb
