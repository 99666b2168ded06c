// Pieces shared by the tool bar and the two panels: header, title, close button, row labels.
#pragma once
#include <string>

#include "app/InterfacePictures.h"
#include "toolkit/ui/Image.h"
#include "toolkit/ui/Label.h"
#include "toolkit/ui/Panel.h"
#include "toolkit/ui/RoundButton.h"

namespace pb {

constexpr TColor kTitleColour = 0x001A1A1A;
constexpr TColor kCaptionColour = 0x00A3A3A3;

// A header picture stretched across the top 60 rows of a panel of the given width.
void SetUpHeader(Image& header, int width);
// A title in bold 16-pixel Verdana, transparent over the header.
void SetUpTitle(Label& title, int left, int top, const std::string& text);
// A 44 x 44 round button with the glyph's four states.
void SetUpButton(RoundButton& button, int left, int top, Glyph glyph);
// A hidden panel of the given size with its header, title at (21, 21) and close button at
// (width - 54, 9).
void SetUpPanel(Panel& panel, int width, int height, Image& header, Label& title,
                const std::string& text, RoundButton& close);
// A fixed-size label in 13-pixel Verdana on the panel colour.
void SetUpRowLabel(Label& label, int left, int top, int width, bool bold, TColor colour,
                   TAlignment alignment);

}  // namespace pb
