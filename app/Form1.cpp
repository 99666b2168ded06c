// Main window: creation of the controls' fixed state and wiring of their handlers.
#include "app/Form1.h"

#include "app/Pictures.h"
#include "app/Trace.h"
#include "patterns/Patterns.h"

namespace pb {

TForm1::TForm1(TimerQueue& timers, ProgramState& state, TForm2& bar, Desktop& desktop)
    : bucla(timers), Timer1(timers), Preparer(timers), s_(state), bar_(bar), desktop_(desktop),
      navigator_(state, *this) {
  Caption = "Pixbrook";
  SetColor(clBlack);
  fond.Hide();
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
    Image& arrow = ArrowImage(a);
    arrow.SetPicture(ArrowPicture(a));
    arrow.SetAutoSize(true);
    arrow.SetSize(arrow.Picture().Width(), arrow.Picture().Height());
    arrow.SetTransparent(true);
    arrow.SetTransparentColor(kKeyColour);
    arrow.Hide();
  }
  for (int i = 0; i < int(kMovingSquares.size()); ++i) {
    Square(i).SetPicture(SquarePicture(kMovingSquares[i]));
    Square(i).SetSize(kSquareSide, kSquareSide);
    Square(i).Hide();
  }
  work.Hide();
  bucla.SetInterval(3000);
  Timer1.SetInterval(kPersistenceTickMs);
  Preparer.SetInterval(5);
  WireHandlers();
}

GalleryPage& TForm1::Page(int page) {
  GalleryPage* pages[6] = {&Panel2, &Panel4, &Panel5, &Panel7, &Panel8, &Panel9};
  return *pages[page];
}

Image& TForm1::ArrowImage(pb::Arrow arrow) {
  switch (arrow) {
    case Arrow::Left: return aleft;
    case Arrow::Right: return aright;
    case Arrow::Up: return aup;
    case Arrow::Down: return adown;
  }
  return aleft;
}

// Indexed like kMovingSquares.
Image& TForm1::Square(int index) {
  Image* squares[6] = {&negru32, &n2, &n3, &alb32, &a2, &a3};
  return *squares[index];
}

void TForm1::WireHandlers() {
  OnKeyDown = [this](const KeyEvent& e) { FormKeyDown(e); };
  OnClose = [this] { FormClose(); };
  bar_.MainKeyDown = [this](const KeyEvent& e) { FormKeyDown(e); };
  fond.OnMouseMove = [this](const MouseEvent& e) { fondMouseMove(e.X, e.Y); };
  fond.OnMouseUp = [this](const MouseEvent& e) { fondMouseUp(e); };
  for (pb::Arrow a : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down})
    ArrowImage(a).OnMouseUp = [this, a](const MouseEvent& e) {
      navigator_.ArrowMouseUp(a, e.Button == MouseButton::Left);
    };
  bucla.OnTimer = [this] { navigator_.buclaTimer(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Preparer.OnTimer = [this] { PreparerTimer(); };
  for (int p = 0; p < 6; ++p) {
    Page(p).OnThumbnailClick = [this](int f, int v) { ThumbnailClick(f, v); };
    Page(p).OnThumbnailMove = [this](int f, int v) { ThumbnailMouseMove(f, v); };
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
  const Control* panels[9] = {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5,
                              &Panel6, &Panel7, &Panel8, &Panel9};
  for (const Control* p : panels)
    if (p->Visible()) return true;
  return false;
}

void TForm1::PreparerTimer() {
  if (PrepareNext()) return;
  preparedAll_ = true;
  Preparer.SetEnabled(false);
  if (trace_) trace_->Note("prepared");
}

// One piece of the preparation; false when everything is done.
bool TForm1::PrepareNext() {
  static constexpr int kTextFamilies[] = {10, 11};
  if (!fondTouched_) {
    fondTouched_ = true;
    DrawHidden(0);
    return true;
  }
  for (int p = 0; p < 6; ++p)
    if (Page(p).MakeNextThumbnail(s_.Titles)) return true;
  if (textsDrawn_ == 2) return false;
  DrawHidden(kTextFamilies[textsDrawn_++]);
  return true;
}

void TForm1::RunPreparation(bool run) {
  Preparer.SetEnabled(run && PrepareInGallery && !preparedAll_);
}

// Draws a test on fond's picture while fond is hidden, then empties it again; its memory and
// the glyphs used stay for the tests to come. Family 0 only touches the memory.
void TForm1::DrawHidden(int family) {
  Bitmap& picture = fond.EditPicture();
  picture.Resize(s_.ScreenWidth, s_.ScreenHeight, clWhite);
  Canvas canvas(picture);
  try {
    canvas.Font.PixelsPerInch = s_.ScreenDpi;
    if (family) DrawTest(canvas, family, 0);
  } catch (const NotBuiltError&) {
  }
  fond.ClearPicture();
}

void TForm1::ShowArrow(pb::Arrow arrow, Point topLeft) {
  Image& image = ArrowImage(arrow);
  image.SetPosition(topLeft.X, topLeft.Y);
  image.Show();
  image.BringToFront();
}

}  // namespace pb
