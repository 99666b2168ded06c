// The refresh-rate section beside the information panel: the EDID's exact rate, the mode's
// nominal rate and the rate measured while the section is shown, each caption over its value.
#pragma once
#include <array>

#include "monitorinfo/InfoRow.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"

namespace pb {

class RatesPanel : public Panel {
 public:
  explicit RatesPanel(Control* parent);
  Image Header{this};
  Label Title{this};
  static constexpr int kRows = 3;
  std::array<Label, kRows> Captions{Label(this), Label(this), Label(this)};
  std::array<Label, kRows> Values{Label(this), Label(this), Label(this)};

  void SetRows(const InfoRows& rows);
  // Beside the panel it belongs to: to its right where the screen has room, else to its left.
  void PlaceBeside(const Control& panel, int screenWidth);
};

}  // namespace pb
