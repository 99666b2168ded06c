// Information bar: creation, readouts, countdown and key forwarding.
#include "presentation/Form2.h"

#include "presentation/UiFonts.h"

#include <algorithm>

#include "toolkit/raster/Canvas.h"

namespace pb {

namespace {

// Every measure of the bar is its 96-DPI one times the interface's whole scale.
void SetUpLabel(Label& label, int left, const std::string& text, int scale) {
  label.SetFont(PixelFont("Tahoma", 16 * scale, true, clWhite));
  label.SetTransparent(true);
  label.SetCaption(text);
  label.SetPosition(left * scale, 19 * scale);
  label.SetIgnoresMouse(true);  // the bar itself takes every pointer move for its readouts
}

// The readouts' design size is 176 x 17; a substitute face may draw the longest value wider
// or taller, so each grows to what its widest value needs in the face actually used
// (returned as a Point: X the width, Y the height).
constexpr int kReadoutWidth = 176, kReadoutHeight = 17;

// The largest pointer position the readout shows: screens reach 16384 pixels a side.
constexpr int kLargestPosition = 16383;

Point ReadoutSize(const TFont& font, const std::string& widest, int scale) {
  Bitmap scratch(1, 1);
  Canvas canvas(scratch);
  canvas.Font = font;
  // Digits may differ in width: the widest one stands for every digit.
  char wide = '0';
  for (char d = '1'; d <= '9'; ++d)
    if (canvas.TextWidth(std::string(1, d)) > canvas.TextWidth(std::string(1, wide))) wide = d;
  std::string text = widest;
  for (char& c : text)
    if (c >= '0' && c <= '9') c = wide;
  return {std::max(kReadoutWidth * scale, canvas.TextWidth(text)),
          std::max(kReadoutHeight * scale, canvas.TextHeight(text))};
}

void SetUpReadout(Label& label, TAlignment alignment, const std::string& widest, int scale) {
  const std::string caption = label.Caption().empty() ? "0,0" : label.Caption();
  SetUpLabel(label, 0, caption, scale);
  label.SetAutoSize(false);
  Point size = ReadoutSize(label.Font(), widest, scale);
  label.SetSize(size.X, size.Y);
  label.SetAlignment(alignment);
}

}  // namespace

std::string PositionText(int x, int y) {
  return "X Y = " + std::to_string(x) + "," + std::to_string(y);
}

std::string ColourText(TColor c) {
  return "R G B = " + std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," +
         std::to_string(BlueOf(c));
}

TForm2::TForm2(TimerQueue& timers, const ProgramState& state) : Timer1(timers), s_(state) {
  Caption = "Information";
  SetColor(clBlack);
  SetAlphaBlendValue(kBarAlpha);
  SetBounds(0, 0, 800, kBarHeight);
  Hide();
  Label1.SetCaption("Text test");
  LayOut(1);
  Timer1.SetInterval(100);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnKeyDown = [this](const KeyEvent& e) { FormKeyDown(e); };
  OnMouseMove = [this](const MouseEvent& e) { FormMouseMove(e.X, e.Y); };
}

void TForm2::LayOut(int scale) {
  scale_ = scale;
  SetSize(Width(), kBarHeight * scale);
  SetUpLabel(Label1, 16, Label1.Caption(), scale);
  SetUpReadout(Label3, TAlignment::LeftJustify, ColourText(clWhite), scale);
  SetUpReadout(Label2, TAlignment::RightJustify, PositionText(kLargestPosition, kLargestPosition),
               scale);
}

void TForm2::FormCreate(int screenWidth) {
  if (s_.InterfaceScale != scale_) LayOut(s_.InterfaceScale);
  SetWidth(screenWidth);
  // The position readout ends 12 pixels from the right edge whatever its width.
  Label2.SetLeft(Width() - 188 * scale_ - (Label2.Width() - kReadoutWidth * scale_));
  Label3.SetLeft((Width() - Label3.Width()) / 2);
  InfoBarCountdown = kCountdownTicks;
}

void TForm2::FormMouseMove(int x, int y) {
  InfoBarCountdown = kCountdownTicks;
  Label2.SetCaption(PositionText(x, y));
  Label3.SetCaption(ColourText(PixelAt(x, y)));
}

void TForm2::FormKeyDown(const KeyEvent& e) {
  if (MainKeyDown) MainKeyDown(e);
}

void TForm2::Timer1Timer() {
  if (InfoBarCountdown > 0) --InfoBarCountdown;
  if (InfoBarCountdown == 0 || !On(s_.InfoBarEnabled)) {
    Timer1.SetEnabled(false);
    Hide();
  }
}

void TForm2::ShowBySettings() {
  SetVisible(On(s_.InfoBarEnabled));
  if (On(s_.InfoBarEnabled) && On(s_.AutoHideBar)) Timer1.SetEnabled(true);
}

void TForm2::ShowForTest(const std::string& title) {
  InfoBarCountdown = kCountdownTicks;
  SetPosition((s_.ScreenWidth - Width()) / 2, 0);
  ShowBySettings();
  Label1.SetCaption(title);
}

void TForm2::RevealAtTopEdge() {
  InfoBarCountdown = kCountdownTicks;
  ShowBySettings();
}

void TForm2::TouchReadout(int x, int y) {
  InfoBarCountdown = kCountdownTicks;
  Label2.SetCaption(PositionText(x, y));
  ShowBySettings();
}

void TForm2::SetReadouts(int x, int y, TColor colour) {
  Label2.SetCaption(PositionText(x, y));
  Label3.SetCaption(ColourText(colour));
}

}  // namespace pb
