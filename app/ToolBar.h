// The tool bar above the gallery pages: background, title and seven round buttons.
#pragma once
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {

constexpr int kToolBarWidth = 930, kToolBarHeight = 60;

class ToolBar : public Panel {
 public:
  explicit ToolBar(Control* parent);

  Image Image24{this};               // background
  Image Shape1{this};                // the line along the bottom edge
  Label Label41{this};               // title
  RoundButton LbSpeedButton8{this};  // main test picture
  RoundButton LbSpeedButton4{this};  // previous page
  RoundButton LbSpeedButton2{this};  // next page
  RoundButton LbSpeedButton1{this};  // information
  RoundButton LbSpeedButton6{this};  // settings
  RoundButton LbSpeedButton5{this};  // help
  RoundButton LbSpeedButton3{this};  // exit
};

}  // namespace pb
