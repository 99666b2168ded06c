// Tool bar layout.
#include "app/ToolBar.h"

#include "app/PanelParts.h"

namespace pb {

// Lays out the whole bar at fixed pixel positions when it is constructed. The bottom line starts
// at 58 and is 2 high, so it ends exactly at the bar's height of 60.
ToolBar::ToolBar(Control* parent) : Panel(parent) {
  SetColor(kPageColour);
  SetSize(kToolBarWidth, kToolBarHeight);
  SetUpHeader(Image24, kToolBarWidth);
  Shape1.SetPicture(BottomLine(kToolBarWidth));
  Shape1.SetBounds(0, 58, kToolBarWidth, 2);
  // The std::string makes + join text, which two plain literals cannot do.
  SetUpTitle(Label41, 58, 21, std::string("Pixbrook  ") + PIXBROOK_VERSION);
  SetUpButton(LbSpeedButton8, 8, 8, Glyph::BlueSquare);
  SetUpButton(LbSpeedButton4, 415, 7, Glyph::ChevronLeft);
  SetUpButton(LbSpeedButton2, 470, 7, Glyph::ChevronRight);
  SetUpButton(LbSpeedButton1, 708, 7, Glyph::LetterI);
  SetUpButton(LbSpeedButton6, 764, 7, Glyph::EqualsSign);
  SetUpButton(LbSpeedButton5, 820, 7, Glyph::QuestionMark);
  SetUpButton(LbSpeedButton3, 876, 7, Glyph::Cross);
}

}  // namespace pb
