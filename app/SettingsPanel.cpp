// Settings panel layout and toggle pictures.
#include "app/SettingsPanel.h"

#include "app/PanelParts.h"

namespace pb {

// Builds the hidden settings panel with four toggle rows. The invisible eon and eoff images hold
// the two pictures that ShowToggle copies from; no toggle has a picture until it is called.
SettingsPanel::SettingsPanel(Control* parent) : Panel(parent) {
  static const char* const kCaptions[4] = {"Sound effects", "Loop all pages", "Information bar",
                                           "Auto hide bar"};
  SetUpPanel(*this, 540, 325, Image177, Title, "Settings", LbSpeedButton9);
  eon.SetPicture(TogglePicture(true));
  eoff.SetPicture(TogglePicture(false));
  for (Image* picture : {&eon, &eoff}) {
    picture->SetSize(22, 22);
    picture->Hide();
  }
  for (int i = 0; i < 4; ++i) {
    // Captions start 4 pixels lower, so both end on the same row: 90 + 22 equals 94 + 18.
    Toggles[i].SetBounds(193, 90 + 40 * i, 22, 22);
    SetUpRowLabel(Captions[i], 242, 94 + 40 * i, 160, false, kCaptionColour,
                  TAlignment::LeftJustify);
    Captions[i].SetCaption(kCaptions[i]);
  }
}

// The index must be 0 to 3, in caption order.
void SettingsPanel::ShowToggle(int index, bool on) {
  Toggles[index].SetPicture((on ? eon : eoff).Picture());
}

}  // namespace pb
