// Main window: creation of the controls' fixed state and wiring of their handlers.
#include "app/Form1.h"

#include "app/InterfacePictures.h"
#include "app/Trace.h"

namespace pb {

// Members are built in the order the class declares them, not in the order of this list. The
// controls and timers come first because screen_, pages_ and touchSound_ are handed them, and
// Preparation is declared last because it is handed those three. Moving a declaration in the
// header can therefore pass on a member that is not built yet.
TForm1::TForm1(TimerQueue& timers, ProgramState& state, TForm2& bar, Desktop& desktop,
               ClickSound& click, TestSounds sounds)
    : bucla(timers),
      Timer1(timers),
      Preparer(timers),
      s_(state),
      bar_(bar),
      desktop_(desktop),
      click_(click),
      navigator_(state, *this),
      screen_(state, bar, {fond, {&negru32, &n2, &n3, &alb32, &a2, &a3}, work, Timer1, lit}, *this),
      pages_({&Panel2, &Panel4, &Panel5, &Panel7, &Panel8, &Panel9}, state),
      touchSound_(state, work, *this, timers, sounds),
      inspection_({state, bar, fond, *this, *this, desktop, timers,
                   [this](const std::string& title) { SetBarTitle(title); }}),
      Preparation(screen_, pages_, touchSound_.Touch(), state) {
  Caption = "Pixbrook";
  SetColor(clBlack);
  fond.Hide();
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
    Image& arrow = ArrowImage(a);
    arrow.SetPicture(ArrowPicture(a));
    arrow.SetAutoSize(true);
    arrow.SetSize(arrow.Picture().Width(), arrow.Picture().Height());
    arrow.SetStretch(true);  // by whole pixels, at the interface's scale
    arrow.SetTransparent(true);
    arrow.SetTransparentColor(kKeyColour);
    arrow.Hide();
  }
  work.Hide();
  lit.Hide();
  // screen_ is built before touchSound_, so the link between them can only be made here, once both
  // exist.
  screen_.SetTouchSoundScreen(&touchSound_);
  bucla.SetInterval(3000);
  Preparer.SetInterval(5);
  WireHandlers();
}

Image& TForm1::ArrowImage(pb::Arrow arrow) {
  switch (arrow) {
    case Arrow::Left: return aleft;
    case Arrow::Right: return aright;
    case Arrow::Up: return aup;
    case Arrow::Down: return adown;
  }
  // Reached only when arrow holds none of the four named values.
  return aleft;
}

void TForm1::WireHandlers() {
  OnKeyDown = [this](const KeyEvent& e) { FormKeyDown(e); };
  OnClose = [this] { FormClose(); };
  // Keys pressed in the bar's form go to the same handler as those of this window, so the
  // shortcuts work whichever of the two has the keyboard.
  bar_.MainKeyDown = [this](const KeyEvent& e) { FormKeyDown(e); };
  fond.OnMouseMove = [this](const MouseEvent& e) { fondMouseMove(e.X, e.Y); };
  fond.OnMouseUp = [this](const MouseEvent& e) { fondMouseUp(e); };
  work.OnMouseMove = [this](const MouseEvent& e) { touchSound_.Touch().workMouseMove(e.X, e.Y); };
  work.OnMouseUp = [this](const MouseEvent& e) { touchSound_.Touch().workMouseUp(e); };
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down})
    ArrowImage(a).OnMouseUp = [this, a](const MouseEvent& e) {
      // The arrow is captured by value, since the loop variable is gone by the time the handler
      // runs. The navigator is told of any button and whether it was the left one.
      navigator_.ArrowMouseUp(a, e.Button == MouseButton::Left);
    };
  // The loupe follows the pointer over the bar and the arrows too: it reads the test beneath.
  bar_.OnMouseMove = [this, barMove = bar_.OnMouseMove](const MouseEvent& e) {
    // The handler the bar already had was copied into the capture before this one replaced it, so
    // it still runs, and runs first. It may be empty, hence the test.
    if (barMove) barMove(e);
    // The event counts from the bar's own corner, so the bar's position is added: with the bar at
    // (100, 20), a pointer at (5, 3) on it is reported as (105, 23).
    inspection_.PointerMoved(bar_.Left() + e.X, bar_.Top() + e.Y);
  };
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down})
    ArrowImage(a).OnMouseMove = [this, a](const MouseEvent& e) {
      inspection_.PointerMoved(ArrowImage(a).Left() + e.X, ArrowImage(a).Top() + e.Y);
    };
  bucla.OnTimer = [this] { navigator_.buclaTimer(); };
  Preparer.OnTimer = [this] { PreparerTimer(); };
  for (int p = 0; p < 6; ++p) {
    Page(p).OnThumbnailClick = [this](TestId test) { ThumbnailClick(test); };
    Page(p).OnThumbnailMove = [this](TestId test) { ThumbnailMouseMove(test); };
  }
  for (int i = 0; i < 4; ++i)
    Panel1.Toggles[i].OnMouseUp = [this, i](const MouseEvent& e) { ToggleMouseUp(i, e); };
  WireToolBar();
}

void TForm1::WireToolBar() {
  Panel6.LbSpeedButton1.OnClick = [this] { LbSpeedButton1Click(); };
  Panel6.LbSpeedButton2.OnClick = [this] { LbSpeedButton2Click(); };
  Panel6.LbSpeedButton3.OnClick = [this] { LbSpeedButton3Click(); };
  Panel6.LbSpeedButton4.OnClick = [this] { LbSpeedButton4Click(); };
  Panel6.LbSpeedButton5.OnClick = [this] { LbSpeedButton5Click(); };
  Panel6.LbSpeedButton6.OnClick = [this] { LbSpeedButton6Click(); };
  Panel3.LbSpeedButton7.OnClick = [this] { LbSpeedButton7Click(); };
  Panel6.LbSpeedButton8.OnClick = [this] { LbSpeedButton8Click(); };
  Panel1.LbSpeedButton9.OnClick = [this] { LbSpeedButton9Click(); };
}

bool TForm1::AnyPanelVisible() const {
  // The rates panel and the key chart are not counted, so neither makes the result true by itself.
  const Control* panels[9] = {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5,
                              &Panel6, &Panel7, &Panel8, &Panel9};
  for (const Control* p : panels)
    if (p->Visible()) return true;
  return false;
}

void TForm1::PreparerTimer() {
  // A true result leaves the timer running for another tick; the first false one stops it.
  if (Preparation.PrepareNext()) return;
  Preparer.SetEnabled(false);
  if (trace_) trace_->Note("prepared");
}

void TForm1::RunPreparation(bool run) {
  // Passing false stops the timer in every case. Passing true starts it only in the gallery and
  // while work is left, so returning to the gallery after the preparation has finished does not
  // start it again.
  Preparer.SetEnabled(run && Preparation.InGallery && !Preparation.Done());
}

void TForm1::ShowArrow(pb::Arrow arrow, Point topLeft) {
  Image& image = ArrowImage(arrow);
  // The arrow is placed before it is shown, so that it does not appear at its previous position.
  image.SetPosition(topLeft.X, topLeft.Y);
  image.Show();
  // The arrows are created before the squares and the panels and so start out beneath them; this
  // lifts the arrow above them.
  image.BringToFront();
}

}  // namespace pb
