// The settings panel: header with title and close button, and the four toggles with captions.
#pragma once
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {

class SettingsPanel : public Panel {
 public:
  explicit SettingsPanel(Control* parent);

  Image Image177{this};  // header
  Label Title{this};
  RoundButton LbSpeedButton9{this};  // close
  Image eon{this}, eoff{this};       // the toggles' two pictures, never shown
  Image Toggles[4] = {Image(this), Image(this), Image(this), Image(this)};  // Image178 .. Image181
  Label Captions[4] = {Label(this), Label(this), Label(this), Label(this)};

  // Gives the toggle the picture of eon or eoff.
  void ShowToggle(int index, bool on);
};

}  // namespace pb
