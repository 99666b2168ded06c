// Setting up the shared panel pieces.
#include "app/PanelParts.h"

#include "presentation/UiFonts.h"

namespace pb {

// Applies the shared look and fixed measures to controls that the caller owns. SetUpPanel combines
// the header, title and button helpers and leaves the panel hidden, so the caller shows it when
// needed.
void SetUpHeader(Image& header, int width) {
  header.SetPicture(HeaderBackground(width, 60));
  header.SetStretch(true);
  header.SetBounds(0, 0, width, 60);
}

void SetUpTitle(Label& title, int left, int top, const std::string& text) {
  title.SetFont(PixelFont("Verdana", 16, true, kTitleColour));
  title.SetTransparent(true);
  title.SetCaption(text);
  title.SetPosition(left, top);
}

void SetUpButton(RoundButton& button, int left, int top, Glyph glyph) {
  button.SetGlyphs(GlyphStrip(glyph));
  button.SetBounds(left, top, 44, 44);
}

void SetUpPanel(Panel& panel, int width, int height, Image& header, Label& title,
                const std::string& text, RoundButton& close) {
  panel.SetColor(kPageColour);
  panel.SetSize(width, height);
  panel.Hide();
  SetUpHeader(header, width);
  SetUpTitle(title, 21, 21, text);
  // The 44-pixel button ends 10 pixels from the right edge and, from 9 to 53, fits within the
  // 60-pixel header.
  SetUpButton(close, width - 54, 9, Glyph::Cross);
}

void SetUpRowLabel(Label& label, int left, int top, int width, bool bold, TColor colour,
                   TAlignment alignment) {
  label.SetFont(PixelFont("Verdana", 13, bold, colour));
  label.SetColor(kPageColour);
  // The width must stay fixed for the alignment to have room to act in.
  label.SetAutoSize(false);
  label.SetBounds(left, top, width, 18);
  label.SetAlignment(alignment);
}

}  // namespace pb
