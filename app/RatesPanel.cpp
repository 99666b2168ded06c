// The refresh-rate section's layout.
#include "app/RatesPanel.h"

#include "app/PanelParts.h"

namespace pb {

namespace {
// Lays out a hidden panel of caption and value pairs, later filled by SetRows and positioned by
// PlaceBeside.
constexpr int kWidth = 300, kHeight = 200, kGap = 8;
}  // namespace

RatesPanel::RatesPanel(Control* parent) : Panel(parent) {
  SetBounds(0, 0, kWidth, kHeight);
  SetColor(kPageColour);
  Hide();
  SetUpHeader(Header, kWidth);
  SetUpTitle(Title, 21, 21, "Refresh rate");
  for (int i = 0; i < kRows; ++i) {
    // Rows start at 70, 112 and 154; the last value ends at 191, inside the height of 200.
    const int top = 70 + 42 * i;
    SetUpRowLabel(Captions[i], 15, top, kWidth - 30, false, kCaptionColour,
                  TAlignment::LeftJustify);
    SetUpRowLabel(Values[i], 15, top + 19, kWidth - 30, true, kAccentColour,
                  TAlignment::LeftJustify);
  }
}

void RatesPanel::SetRows(const InfoRows& rows) {
  // Surplus rows are ignored, and missing ones leave the old texts standing.
  for (int i = 0; i < kRows && i < int(rows.size()); ++i) {
    Captions[i].SetCaption(rows[i].Caption);
    Values[i].SetCaption(rows[i].Value);
  }
}

void RatesPanel::PlaceBeside(const Control& panel, int screenWidth) {
  int left = panel.Left() + panel.Width() + kGap;
  // With a panel at 480, 540 wide, on a 1280 screen, 1028 + 300 is too far right, so left becomes
  // 172.
  if (left + kWidth > screenWidth) left = panel.Left() - kGap - kWidth;
  SetPosition(left, panel.Top());
}

}  // namespace pb
