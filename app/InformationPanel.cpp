// Information panel layout and rows.
#include "app/InformationPanel.h"

#include "app/PanelParts.h"

namespace pb {

// Creates all label pairs first and then fills them through SetRows, which later calls reuse to
// replace part of the list.
InformationPanel::InformationPanel(Control* parent) : Panel(parent) {
  SetUpPanel(*this, 405, 600, Image170, Title, "Information", LbSpeedButton7);
  InfoRows captions;
  for (const char* c : kVideoModeCaptions) captions.push_back({c, ""});
  for (const char* c : kEdidCaptions) captions.push_back({c, ""});
  for (int n = 0; n < kRows; ++n) {
    // Row 0 sits at 90 and row 18 at 540, inside the height of 600.
    int top = 90 + 25 * n;
    captions_.push_back(std::make_unique<Label>(this));
    SetUpRowLabel(*captions_.back(), 15, top, 160, false, kCaptionColour, TAlignment::RightJustify);
    values_.push_back(std::make_unique<Label>(this));
    SetUpRowLabel(*values_.back(), 200, top, 195, true, kAccentColour, TAlignment::LeftJustify);
  }
  SetRows(0, captions);
}

void InformationPanel::SetRows(int first, const InfoRows& rows) {
  // Rows beyond the last label are dropped, and labels the list does not reach keep their old
  // text.
  for (int i = 0; i < int(rows.size()) && first + i < kRows; ++i) {
    Caption(first + i).SetCaption(rows[i].Caption);
    Value(first + i).SetCaption(rows[i].Value);
  }
}

}  // namespace pb
